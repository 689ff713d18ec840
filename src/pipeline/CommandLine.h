#pragma once

#include <string>

namespace korvel::ui {
class Window;
}

namespace korvel::pipeline {

// The MTASC command line composed from the options window's fields, in the fixed fragment order.
std::string composeCommandLine(const ui::Window& form1);

// A program path as the first word of a command line: quoted when it holds a blank, or Windows
// would hand the program its own path split into words.
std::string programWord(const std::string& path);

}  // namespace korvel::pipeline
