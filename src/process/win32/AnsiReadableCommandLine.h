#pragma once

#include <string>

namespace korvel::process {

// `commandLine` (UTF-8) as the wide command line to start a program with. Each word that names an
// existing file or folder the ANSI code page cannot hold becomes its short name where it has one,
// so that a program reading its arguments in that code page (as the compiler does) finds it
// rather than a name full of '?'; a file not there yet, in an existing folder, becomes the
// folder's short name and its own name, when the code page holds that name.
std::wstring ansiReadableCommandLine(const std::string& commandLine);

}  // namespace korvel::process
