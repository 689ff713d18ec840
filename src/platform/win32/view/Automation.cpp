/*
 * Stores a window's name as a global atom in a property, so another process reads a number it can
 * look up, not a pointer.
 */
#include "platform/win32/view/Automation.h"

#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {
namespace {
constexpr const wchar_t* nameProperty = L"Name";
}

void setAutomationName(HWND window, const std::string& name) {
    const ATOM atom = GlobalAddAtomW(toWide(name).c_str());
    SetPropW(window, nameProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
}

void clearAutomationName(HWND window) {
    const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(RemovePropW(window, nameProperty)));
    // Atoms are counted: this gives back one reference, and other windows with the same name keep
    // theirs.
    if (atom) GlobalDeleteAtom(atom);
}

std::string automationName(HWND window) {
    const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(window, nameProperty)));
    if (!atom) return {};
    // An atom's name has at most 255 characters, plus the terminator.
    wchar_t name[256] = {};
    const UINT length = GlobalGetAtomNameW(atom, name, 256);
    return toUtf8(std::wstring_view(name, length));
}

}  // namespace korvel::win32
