#pragma once

namespace korvel::win32 {

class Win32View;

// Runs until the last window has closed; returns the exit code.
int runMessageLoop(Win32View& view);

}  // namespace korvel::win32
