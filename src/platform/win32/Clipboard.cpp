/*
 * Puts a text on the Windows clipboard as CF_UNICODETEXT, filling a movable memory block before
 * the clipboard is opened so that it is held open only briefly.
 */
#include "platform/win32/Clipboard.h"

#include <cstring>

#include "platform/win32/base/Sessions.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

bool copyToClipboard(HWND owner, std::wstring_view text) {
    // One extra wchar_t holds the terminator that CF_UNICODETEXT requires: three characters take 8
    // bytes.
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)));
    if (!memory) return false;
    {
        const LockedGlobal<wchar_t> target(memory.get());
        if (!target) return false;
        std::memcpy(target.get(), text.data(), text.size() * sizeof(wchar_t));
        target.get()[text.size()] = L'\0';
    }
    const OpenClipboardSession clipboard(owner);
    if (!clipboard || !EmptyClipboard()) return false;
    // Once set, the memory belongs to the clipboard.
    if (!SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
    memory.release();
    return true;
}

}  // namespace korvel::win32
