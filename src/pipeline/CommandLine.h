#pragma once

#include <string>

namespace korvel::ui {
class Window;
}

namespace korvel::pipeline {

// German for "empty": the text of a class path field that names no folder. It is what users see
// and what stored settings hold, so it is never translated.
inline constexpr const char* classPathPlaceholder = "(leer)";

// The MTASC command line composed from the options window's fields, in the fixed fragment order;
// a path field gives its trimmed path (FieldPath.h).
std::string composeCommandLine(const ui::Window& form1);

// A path as one word of a command line: quoted when it holds a blank, or the program would get
// it split into words (a program path: its own path as its first arguments).
std::string commandLineWord(const std::string& path);

}  // namespace korvel::pipeline
