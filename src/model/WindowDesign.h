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
    std::string systemMenu;  // a hidden menu whose items follow the system menu's own
    // A window that starts hidden and that many runs never show: its native window is made once
    // the first frame of the others is painted (or when it is shown sooner), its native
    // controls when it is first shown.
    bool startsHidden = false;
    int clientLeft = 0;  // initial place of the client area on the screen
    int clientTop = 0;
    int clientWidth = 0;
    int clientHeight = 0;
};

}  // namespace korvel::ui
