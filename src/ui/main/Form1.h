#pragma once

#include "ui/model/Window.h"

namespace korvel::pipeline {
class Module1;
}

namespace korvel::ui {

// The options window.
class Form1 : public Window {
public:
    Form1(WindowHost* host, pipeline::Module1& module1);

    // Arms the shortcut timer.
    void setTimer();

private:
    void onLoad();
    void onKeyDown(int keyCode, int shift);
    void onTimer();
    void wireOptionToggles();

    pipeline::Module1& module1_;
};

}  // namespace korvel::ui
