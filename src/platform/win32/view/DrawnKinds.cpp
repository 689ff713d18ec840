/*
 * Ties shapes and pictures to the window classes that DrawnControl registers and paints. Creation
 * calls prepare first, so the handler exists before its window does. A picture starts without an
 * icon and paints as plain background until showPicture hands one over.
 */
#include "platform/win32/view/DrawnControls.h"
#include "platform/win32/view/NativeKinds.h"

namespace korvel::win32 {
namespace {

// Painted by a window of this program from the model.
class DrawnKind : public BackgroundKind {
public:
    void prepare(NativeControl& native, GdiCache& cache, int /*dpi*/) const override {
        native.handler = std::make_unique<DrawnControl>(*native.model, cache);
    }
};

class ShapeKind final : public DrawnKind {
public:
    NativeClass nativeClass(const ui::ControlDesign& /*design*/) const override {
        return {shapeClassName, childStyle, 0};
    }
};

class PictureKind final : public DrawnKind {
public:
    NativeClass nativeClass(const ui::ControlDesign& /*design*/) const override {
        return {pictureClassName, childStyle, 0};
    }
    void showPicture(NativeControl& native) const override {
        // The cast holds because prepare, inherited from DrawnKind, gives this kind no other
        // handler. The icon must be set before the repaint is asked for, since painting reads it.
        static_cast<DrawnControl&>(*native.handler).setIcon(native.icon);
        InvalidateRect(native.handle, nullptr, TRUE);
    }
};

constexpr ShapeKind shape;
constexpr PictureKind picture;

}  // namespace

const NativeKind& shapeKind = shape;
const NativeKind& pictureKind = picture;

}  // namespace korvel::win32
