#pragma once

#include <string>

namespace korvel::process {

// Whether the open action of the file's type may show it: not for a program or a script by
// OpenAction.h with this process's PATHEXT, nor for a type the system holds dangerous.
bool openActionIsSafe(const std::wstring& file);

}  // namespace korvel::process
