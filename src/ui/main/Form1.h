#pragma once

#include "model/Window.h"
#include "ui/shared/ProgramWindows.h"

namespace korvel::ui {

class Module1;

// The options window.
class Form1 : public Window {
public:
    Form1(WindowHost* host, Module1& module1, ProgramWindows& windows);

private:
    void onLoad();
    void onUnload();
    void onTimer();
    void updateSwfMode();
    void wireOptionToggles();
    void wireInputChecks();

    Module1& module1_;
    ProgramWindows& windows_;
};

}  // namespace korvel::ui
