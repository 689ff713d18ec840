/*
 * Brings a control's caption from the model to its native window and, for auto-sized controls,
 * fits the window to it. The font must have been set before, since the measuring asks the window
 * for it.
 */
#include "platform/win32/NativeControl.h"

#include "platform/win32/base/DeviceContexts.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

void showText(const NativeControl& native) {
    SetWindowTextW(native.handle, toWide(native.model->text()).c_str());
    if (native.model->design().autoSize) sizeToCaption(native);
}

void sizeToCaption(const NativeControl& native) {
    RECT extent{};
    {
        // Measured off screen: a window's own device context costs a round trip to the server.
        const UniqueDeviceContext dc(CreateCompatibleDC(nullptr));
        // Declared after the device context, so it is destroyed first, while the context still
        // exists.
        const SelectedObject font(dc.get(),
                                  reinterpret_cast<HGDIOBJ>(SendMessageW(native.handle, WM_GETFONT, 0, 0)));
        const std::wstring caption = toWide(native.model->text());
        // DT_CALCRECT draws nothing and only fills in the extent.
        DrawTextW(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &extent,
                  DT_CALCRECT | DT_SINGLELINE);
    }
    SetWindowPos(native.handle, nullptr, 0, 0, extent.right, extent.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace korvel::win32
