#pragma once

#include <windows.h>

#include <string>

namespace korvel::support {

// A file in the folder of the running test program: every program of the build is there.
inline std::wstring besideThisProgram(const std::wstring& fileName) {
    wchar_t self[MAX_PATH];
    const std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
    return path.substr(0, path.find_last_of(L"\\/") + 1) + fileName;
}

}  // namespace korvel::support
