#pragma once

#include "ui/ProgramWindows.h"
#include "ui/model/Window.h"

namespace korvel::pipeline {
class Module1;
}

namespace korvel::ui {

// The options window.
class Form1 : public Window {
public:
    Form1(WindowHost* host, pipeline::Module1& module1, ProgramWindows& windows);

    // Arms the shortcut timer.
    void setTimer();
    // The shortcut action: compile (unless open-only) and open in the shortcut player.
    void keysSenden();
    // The shortcut keys of the main and the output window: F5 with any modifiers arms the
    // timer, Ctrl+Return alone runs the action at once.
    void shortcutKeyDown(int keyCode, int shift);

private:
    void onLoad();
    void onUnload();
    void onTimer();
    void updateSwfMode();
    void wireOptionToggles();
    void wireInputChecks();

    pipeline::Module1& module1_;
    ProgramWindows& windows_;
};

}  // namespace korvel::ui
