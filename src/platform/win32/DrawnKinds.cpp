/*
 * Describes the two control kinds that paint themselves: the window class each is created with and
 * what must be prepared for it. Each prepare leaves a DrawnControl in the native control as its
 * handler.
 */
#include "platform/win32/DrawnControls.h"
#include "platform/win32/NativeKinds.h"

namespace korvel::win32 {
namespace {

class ShapeKind final : public BackgroundKind {
public:
    NativeClass nativeClass(const ui::ControlDesign& /*design*/) const override {
        return {shapeClassName, childStyle, 0};
    }
    void prepare(NativeControl& native, GdiCache& cache, int /*dpi*/) const override {
        native.handler = std::make_unique<DrawnControl>(*native.model, cache, nullptr);
    }
};

class PictureKind final : public BackgroundKind {
public:
    NativeClass nativeClass(const ui::ControlDesign& /*design*/) const override {
        return {pictureClassName, childStyle, 0};
    }
    void prepare(NativeControl& native, GdiCache& cache, int dpi) const override {
        // The icon has to be made first, because the handler on the next line is given it.
        native.icon = designedPicture(cache, native.model->design(), dpi);
        native.handler = std::make_unique<DrawnControl>(*native.model, cache, native.icon);
    }
};

constexpr ShapeKind shape;
constexpr PictureKind picture;

}  // namespace

// One constant object without state serves all controls of its kind; what differs per control is
// kept in NativeControl.
const NativeKind& shapeKind = shape;
const NativeKind& pictureKind = picture;

}  // namespace korvel::win32
