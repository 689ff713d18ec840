/*
 * Describes the output window and its controls as data. Menu items are tied to their menu by the
 * container name, and FrmDOSOutput finds the controls again by the names given here.
 */
#include "ui/output/FrmDOSOutputLayout.h"

namespace korvel::ui {
namespace {

// Serves both as the menu's own name and as the container of its items, so the two cannot drift
// apart.
const std::string menu = "menuOptionen";
// Hidden, so that it is no menu of the bar: it pops up on the text.
const std::string contextMenu = "menuOutput";

ControlDesign menuItem(const std::string& container, std::string name, std::string caption,
                       EditCommand editCommand = EditCommand::None) {
    return {.name = std::move(name), .kind = ControlKind::MenuItem, .caption = std::move(caption),
            .container = container, .editCommand = editCommand};
}

}  // namespace

// The size given here is only the start: on load a stored width and height replace it.
WindowDesign frmDOSOutputWindow() {
    return {.name = "frmDOSOutput", .caption = "MTASC Output", .border = BorderStyle::SizableToolWindow,
            .showInTaskbar = false, .keyPreview = true, .clientLeft = 12885, .clientTop = 2040,
            .clientWidth = 2430, .clientHeight = 3000};
}

// Built once, on the first call, and shared by reference after that. The names "klein", "mittel"
// and "gross" must match the table in TextSizes.cpp, which looks the items up by them. The font's
// 8.25 points is none of that table's sizes, so no item is ticked until one is chosen or restored.
const std::vector<ControlDesign>& frmDOSOutputLayout() {
    static const std::vector<ControlDesign> layout = {
        {.name = "txtOutputs", .kind = ControlKind::TextBox, .place = {0, 0, 2415, 3015}, .multiLine = true,
         .verticalScrollBar = true, .readOnly = true, .border = false, .foreColour = black,
         .font = {"Courier New", 8.25, false}, .contextMenu = contextMenu},
        {.name = menu, .kind = ControlKind::Menu, .caption = "Text size"},
        menuItem(menu, "klein", "small"),
        menuItem(menu, "mittel", "medium"),
        menuItem(menu, "gross", "XL"),
        {.name = contextMenu, .kind = ControlKind::Menu, .caption = "Output", .visible = false},
        menuItem(contextMenu, "openInEditor", "&Open in editor"),
        menuItem(contextMenu, "editorCommandLine", "&Editor command line..."),
        menuItem(contextMenu, "copyOutput", "&Copy", EditCommand::Copy),
        menuItem(contextMenu, "compileOnSave", "Compile on sa&ve"),
        menuItem(contextMenu, "closePreviousMovie", "Close &previous movie"),
        menuItem(contextMenu, "enableTraceLog", "Enable &trace log of the debug player..."),
    };
    return layout;
}

}  // namespace korvel::ui
