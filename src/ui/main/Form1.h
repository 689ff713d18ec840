#pragma once

#include <optional>
#include <string>

#include "model/Window.h"
#include "ui/shared/ProgramWindows.h"

namespace korvel::ui {

class Module1;
struct Services;

// The options window.
class Form1 : public Window {
public:
    Form1(WindowHost* host, const Services& services, Module1& module1, ProgramWindows& windows);

    // A path the user chose or dropped for a field; a source also names an empty new SWF's
    // field after it (SourcePaths.cpp). Typing is no choice and does not come here.
    void takePath(Control& field, const std::string& path);

private:
    void onLoad();
    void onUnload();
    void onTimer();

    // Every key of the window: read at load, each restored value running its control's own
    // behaviour, and written at close.
    void loadSettings();
    void saveSettings();
    void restorePlayerPath(Control& field, const std::optional<std::string>& stored);

    // Each wires one concern of the window's fields; each lives in a file of its own.
    void wireOptionToggles();
    void wireFieldFilters();
    void wireLinks();
    void wireFileChoosers();
    void wireDropTargets();
    void wireSwfHeader();
    void wireCompileOnSave();

    void updateSwfMode();
    void pickColour();
    void validateColour();

    const Services& services_;
    Module1& module1_;
    ProgramWindows& windows_;
};

}  // namespace korvel::ui
