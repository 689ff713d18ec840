#pragma once

#include <windows.h>

#include <tlhelp32.h>

#include <functional>
#include <string>
#include <vector>

namespace korvel::e2e {

// Calls `visit` with every running process's entry of a process snapshot.
void forEachProcess(const std::function<void(const PROCESSENTRY32W&)>& visit);

// The ids of the running processes whose program file is named `fileName` (no folder).
std::vector<DWORD> processesNamed(const std::wstring& fileName);

}  // namespace korvel::e2e
