#pragma once

#include <windows.h>

#include <ostream>

namespace korvel::support {

// A text control's selection as EM_GETSEL gives it, in UTF-16 units.
struct TextSelection {
    DWORD start = 0;
    DWORD end = 0;
    bool operator==(const TextSelection&) const = default;
};

inline std::ostream& operator<<(std::ostream& stream, const TextSelection& selection) {
    return stream << selection.start << ".." << selection.end;
}

inline TextSelection selectionOf(HWND text) {
    TextSelection selection;
    SendMessageW(text, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start), reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

}  // namespace korvel::support
