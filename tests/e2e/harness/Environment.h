#pragma once

#include <string>

namespace korvel::e2e {

// An environment variable of this test program's run, empty when it is unset.
std::wstring environmentVariable(const wchar_t* name);

}  // namespace korvel::e2e
