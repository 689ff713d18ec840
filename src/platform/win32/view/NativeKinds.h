#pragma once

#include "platform/win32/view/NativeKind.h"

namespace korvel::win32 {

// One entry for each kind of control, each defined in the file of its family.
extern const NativeKind& textBoxKind;
extern const NativeKind& checkBoxKind;
extern const NativeKind& optionButtonKind;
extern const NativeKind& buttonKind;
extern const NativeKind& pictureButtonKind;
extern const NativeKind& frameKind;
extern const NativeKind& labelKind;
extern const NativeKind& linkLabelKind;
extern const NativeKind& dropDownListKind;
extern const NativeKind& tabStripKind;
extern const NativeKind& shapeKind;
extern const NativeKind& pictureKind;
extern const NativeKind& timerKind;
extern const NativeKind& menuKind;
extern const NativeKind& menuItemKind;
extern const NativeKind& colorfulKind;

// The icon of a picture or a picture button, drawn for the screen's DPI at this size.
int designedPicturePixels(int dpi);
HICON designedPicture(GdiCache& cache, const ui::ControlDesign& design, int dpi);

// Labels, shapes and pictures: they lie below the other controls.
class BackgroundKind : public NativeKind {
public:
    Stacking stacking() const override { return Stacking::BelowControls; }
};

// Every window kind is a child that clips its siblings.
inline constexpr DWORD childStyle = WS_CHILD | WS_CLIPSIBLINGS;

}  // namespace korvel::win32
