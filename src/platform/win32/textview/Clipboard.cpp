#include "platform/win32/textview/Clipboard.h"

#include <algorithm>

#include "platform/win32/base/Sessions.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {
namespace {

// Every reader of Unicode text stops at its first NUL: one in the text shows as this symbol, so
// that what follows it arrives and the text keeps its length.
constexpr wchar_t symbolForNull = L'\u2400';

}  // namespace

bool copyToClipboard(HWND owner, std::wstring_view text) {
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)));
    if (!memory) return false;
    {
        const LockedGlobal<wchar_t> target(memory.get());
        if (!target) return false;
        std::replace_copy(text.begin(), text.end(), target.get(), L'\0', symbolForNull);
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
