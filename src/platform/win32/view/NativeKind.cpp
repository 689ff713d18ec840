/*
 * Finds the one shared object that stands for each kind of control, and holds the defaults kinds
 * fall back on. These objects keep no state of their own: what belongs to a single control is
 * passed in as its NativeControl.
 */
#include "platform/win32/view/NativeKind.h"

#include "platform/win32/view/NativeKinds.h"

namespace korvel::win32 {
namespace {

constexpr int picturePixelsAt96Dpi = 20;

}  // namespace

// Multiplied before dividing, to lose less to whole numbers: 120 DPI gives 20 * 120 / 96 = 25.
int designedPicturePixels(int dpi) { return picturePixelsAt96Dpi * dpi / 96; }

HICON designedPicture(GdiCache& cache, const ui::ControlDesign& design, int dpi) {
    return cache.picture(design.picture, designedPicturePixels(dpi));
}

void NativeKind::mirror(NativeControl& native, ui::ControlProperty property) const {
    // A control may change before its window is made, or have none; createControl reads the
    // model's text when it makes one.
    if (!native.handle) return;
    if (property == ui::ControlProperty::Text || property == ui::ControlProperty::TextAppended) showText(native);
}

const NativeKind& nativeKind(ui::ControlKind kind) {
    using ui::ControlKind;
    switch (kind) {
        case ControlKind::TextBox: return textBoxKind;
        case ControlKind::CheckBox: return checkBoxKind;
        case ControlKind::OptionButton: return optionButtonKind;
        case ControlKind::DropDownList: return dropDownListKind;
        case ControlKind::Label: return labelKind;
        case ControlKind::LinkLabel: return linkLabelKind;
        case ControlKind::Button: return buttonKind;
        case ControlKind::PictureButton: return pictureButtonKind;
        case ControlKind::Frame: return frameKind;
        case ControlKind::Shape: return shapeKind;
        case ControlKind::Picture: return pictureKind;
        case ControlKind::TabStrip: return tabStripKind;
        case ControlKind::Timer: return timerKind;
        case ControlKind::Menu: return menuKind;
        case ControlKind::MenuItem: return menuItemKind;
        case ControlKind::Colorful: return colorfulKind;
    }
    // Reached only by a value outside the cases above, which is then shown as a label.
    return labelKind;
}

}  // namespace korvel::win32
