/*
 * Puts a control's text on screen and measures text for controls that fit themselves to it. Sizes
 * are in pixels and depend on the font handed in, so a control's font must be set before
 * sizeToCaption asks for it.
 */
#include "platform/win32/view/NativeControl.h"

#include "platform/win32/base/DeviceContexts.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

void showText(const NativeControl& native) {
    SetWindowTextW(native.handle, toWide(native.model->text()).c_str());
    if (native.model->design().autoSize) sizeToCaption(native);
}

SIZE textSize(HFONT font, const std::string& text, bool oneLine, int wrapWidth) {
    RECT extent{0, 0, oneLine ? 0 : wrapWidth, 0};
    // Measured off screen: a window's own device context costs a round trip to the server.
    const UniqueDeviceContext dc(CreateCompatibleDC(nullptr));
    // Declared after the device context, so it is destroyed before it.
    const SelectedObject selected(dc.get(), font);
    const std::wstring wide = toWide(text);
    // DT_CALCRECT draws nothing and only adjusts the rectangle. One line sets the width from the
    // text; wrapped text grows downwards, and widens only for a word longer than wrapWidth.
    DrawTextW(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &extent,
              DT_CALCRECT | (oneLine ? DT_SINGLELINE : DT_WORDBREAK));
    return {extent.right, extent.bottom};
}

SIZE captionSize(HFONT font, const std::string& caption) { return textSize(font, caption, true, 0); }

void sizeToCaption(const NativeControl& native) {
    const SIZE size =
        captionSize(reinterpret_cast<HFONT>(SendMessageW(native.handle, WM_GETFONT, 0, 0)), native.model->text());
    // SWP_NOMOVE makes the zero position ignored: the top-left corner stays and the right and
    // bottom edges move.
    SetWindowPos(native.handle, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace korvel::win32
