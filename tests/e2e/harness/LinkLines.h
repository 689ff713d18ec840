#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace korvel::e2e {

// The middle of the left end of each band of rows where the output window's text view `text`
// shows the link colour, read from the screenshot `screenshot` of its window.
std::vector<POINT> linkLines(HWND text, const std::string& screenshot);

}  // namespace korvel::e2e
