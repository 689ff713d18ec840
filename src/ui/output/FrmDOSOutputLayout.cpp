#include "ui/output/FrmDOSOutputLayout.h"

namespace korvel::ui {
namespace {

const std::string menu = "menuOptionen";

ControlDesign textSizeItem(std::string name, std::string caption) {
    return {.name = std::move(name), .kind = ControlKind::MenuItem, .caption = std::move(caption), .container = menu};
}

}  // namespace

WindowDesign frmDOSOutputWindow() {
    return {.name = "frmDOSOutput", .caption = "MTASC Output", .border = BorderStyle::SizableToolWindow,
            .showInTaskbar = false, .keyPreview = true, .clientLeft = 12885, .clientTop = 2040,
            .clientWidth = 2430, .clientHeight = 3000};
}

const std::vector<ControlDesign>& frmDOSOutputLayout() {
    static const std::vector<ControlDesign> layout = {
        {.name = "txtOutputs", .kind = ControlKind::TextBox, .place = {0, 0, 2415, 3015}, .multiLine = true,
         .verticalScrollBar = true, .readOnly = true, .border = false, .foreColour = black,
         .font = {"Courier New", 8.25, false}},
        {.name = menu, .kind = ControlKind::Menu, .caption = "Text size"},
        textSizeItem("klein", "small"),
        textSizeItem("mittel", "medium"),
        textSizeItem("gross", "XL"),
    };
    return layout;
}

}  // namespace korvel::ui
