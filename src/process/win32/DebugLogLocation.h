#pragma once

#include <string>

namespace korvel::process {

// The debug Flash Player's trace log for this user, as the player finds it: the file that
// `%USERPROFILE%\mm.cfg` names, else its own place under `%APPDATA%`.
std::wstring debugLogFile();

}  // namespace korvel::process
