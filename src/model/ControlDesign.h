#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Colour.h"
#include "model/Picture.h"

namespace korvel::ui {

enum class ControlKind {
    TextBox,
    CheckBox,
    OptionButton,
    DropDownList,
    Label,
    LinkLabel,
    Button,
    PictureButton,
    Frame,
    Shape,
    Picture,
    TabStrip,
    Timer,
    Menu,
    MenuItem,
    Colorful,
};

// Twips; relative to the container's top-left corner (a tab strip's or frame's outer corner).
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::string name = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
};

enum class FillStyle { Solid = 0, DiagonalCross = 7 };

// A context menu item that stands for an edit command of the control it pops up for: the native
// control carries it out as it does its own.
enum class EditCommand { None, Copy };

// One row of a window's layout table: what a control is at design time.
struct ControlDesign {
    std::string name;
    ControlKind kind = ControlKind::Label;
    Rect place;
    std::string caption;                 // caption, initial text, or a menu item's text
    std::string container;               // the tab strip or frame that holds the control
    int tab = -1;                        // the tab of `container` when it is a tab strip
    bool enabled = true;
    bool visible = true;
    bool autoSize = false;               // labels: size to the caption, one line
    bool wordWrap = false;
    bool multiLine = false;
    bool verticalScrollBar = false;
    bool readOnly = false;
    bool border = true;
    bool acceptsFiles = false;
    int maxLength = 0;                   // 0: no limit
    int value = 0;                       // check box state; option button: 1 selected
    std::string toolTip;
    std::vector<std::string> items;      // list items, or a tab strip's tab captions
    ui::Picture picture = ui::Picture::None;
    Colour foreColour = systemWindowText;
    std::optional<Colour> backColour;    // unset: the platform's usual colour for the kind
    FillStyle fillStyle = FillStyle::Solid;
    Colour fillColour = white;           // shapes and swatches
    Font font;
    int interval = 0;                    // timer, milliseconds
    std::string contextMenu;             // a hidden menu whose items pop up on a right click
    EditCommand editCommand = EditCommand::None;  // menu items of a context menu
};

}  // namespace korvel::ui
