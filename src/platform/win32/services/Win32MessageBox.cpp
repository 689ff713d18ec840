#include "platform/win32/services/Win32MessageBox.h"

#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {

int Win32MessageBox::showWithStyle(const std::string& text, UINT style) {
    // Owned by the active window of this thread so that it is modal to it.
    HWND owner = GetActiveWindow();
    return MessageBoxW(owner, toWide(text).c_str(), toWide(applicationWindow_.title()).c_str(), style);
}

void Win32MessageBox::show(const std::string& text, platform::MessageIcon icon) {
    showWithStyle(text, MB_OK | (icon == platform::MessageIcon::Stop ? MB_ICONSTOP : 0u));
}

bool Win32MessageBox::ask(const std::string& question) {
    return showWithStyle(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace korvel::win32
