#pragma once

#include <string>

namespace korvel::ui {

enum class BorderStyle { FixedSingle, FixedToolWindow, SizableToolWindow };

// What a window is at design time. Places and sizes in twips.
struct WindowDesign {
    std::string name;
    std::string caption;
    BorderStyle border = BorderStyle::FixedSingle;
    bool minButton = false;
    bool showInTaskbar = true;
    bool keyPreview = false;
    // The native controls are made when the window is first shown, not with the window: for a
    // window that starts hidden and that many runs never show.
    bool controlsWhenShown = false;
    int clientLeft = 0;  // initial place of the client area on the screen
    int clientTop = 0;
    int clientWidth = 0;
    int clientHeight = 0;
};

}  // namespace korvel::ui
