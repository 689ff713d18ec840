#pragma once

#include <string>

namespace korvel::process {

// The system's text for an error code, without its trailing line break. `path`, the file the
// failed call was given, fills the text's inserts, as in "%1 is not a valid Win32 application.".
std::string systemErrorText(unsigned long errorCode, const std::string& path);

}  // namespace korvel::process
