#include "platform/win32/Clipboard.h"

#include <cstring>

#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {
namespace {

inline void freeGlobal(HGLOBAL memory) { ::GlobalFree(memory); }
using UniqueGlobal = UniqueResource<HGLOBAL, freeGlobal>;

class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    ~OpenClipboardScope() {
        if (open_) CloseClipboard();
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    explicit operator bool() const { return open_; }

private:
    bool open_;
};

}  // namespace

bool copyToClipboard(HWND owner, std::wstring_view text) {
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)));
    if (!memory) return false;
    auto* target = static_cast<wchar_t*>(GlobalLock(memory.get()));
    if (!target) return false;
    std::memcpy(target, text.data(), text.size() * sizeof(wchar_t));
    target[text.size()] = L'\0';
    GlobalUnlock(memory.get());
    const OpenClipboardScope clipboard(owner);
    if (!clipboard || !EmptyClipboard()) return false;
    // Once set, the memory belongs to the clipboard.
    if (!SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
    memory.release();
    return true;
}

}  // namespace korvel::win32
