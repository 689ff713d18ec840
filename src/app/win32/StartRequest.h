#pragma once

#include <string>

namespace korvel::win32 {

// What a start's command line asks for: nothing (no arguments), the usage, a file to open, or
// nothing but a message naming the file it cannot open.
struct StartRequest {
    enum class Kind { Nothing, Usage, Open, Refused };
    Kind kind = Kind::Nothing;
    std::string text;  // Open: the file's full path; Usage and Refused: the message to show
};

// `commandLine` is the whole line, the program's name first, as GetCommandLineW gives it. A
// relative path is read against this process's current folder, here, before a running instance
// with another current folder gets it.
StartRequest readStartRequest(const wchar_t* commandLine);

// The message of a Usage or Refused request, shown before the program has a window of its own.
void showStartMessage(const StartRequest& request);

}  // namespace korvel::win32
