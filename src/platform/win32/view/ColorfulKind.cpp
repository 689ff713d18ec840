/*
 * Makes the colour swatch a tab stop of the program's own window class, painted and driven by a
 * ColorfulControl that prepare creates first, because createControl passes that handler to
 * CreateWindowExW.
 */
#include "platform/win32/view/ColorfulControl.h"
#include "platform/win32/view/NativeKinds.h"

namespace korvel::win32 {
namespace {

class ColorfulKind final : public NativeKind {
public:
    NativeClass nativeClass(const ui::ControlDesign& /*design*/) const override {
        return {colorfulClassName, childStyle | WS_TABSTOP, 0};
    }
    void prepare(NativeControl& native, GdiCache& cache, int /*dpi*/) const override {
        native.handler = std::make_unique<ColorfulControl>(*native.model, cache);
    }
};

constexpr ColorfulKind colorful;

}  // namespace

const NativeKind& colorfulKind = colorful;

}  // namespace korvel::win32
