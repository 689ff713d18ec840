#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace korvel::e2e {

// The ids of the running processes whose program file is named `fileName` (no folder).
std::vector<DWORD> processesNamed(const std::wstring& fileName);

}  // namespace korvel::e2e
