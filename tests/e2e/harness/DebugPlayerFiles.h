#pragma once

#include <string>

namespace korvel::e2e {

// An environment variable of this process, empty when it is not set.
std::wstring environmentVariable(const wchar_t* name);
// Where a debug player, and its stand-in, writes its trace log when no mm.cfg names one; the
// folders to it are made.
std::wstring playersOwnDebugLog();
// The user's mm.cfg, which a debug player reads.
std::wstring mmCfgPath();

}  // namespace korvel::e2e
