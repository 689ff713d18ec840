#include "platform/win32/Win32MessageBox.h"

#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {

void Win32MessageBox::show(const std::string& text, platform::MessageIcon icon) {
    const UINT style = MB_OK | (icon == platform::MessageIcon::Stop ? MB_ICONSTOP : 0u);
    // Owned by the active window of this thread so that it is modal to it.
    HWND owner = GetActiveWindow();
    MessageBoxW(owner, toWide(text).c_str(), toWide(applicationWindow_.title()).c_str(), style);
}

}  // namespace korvel::win32
