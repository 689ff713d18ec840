#pragma once

namespace korvel::win32 {

// The system DPI: the program is system-DPI aware, so one value serves every window.
int screenDpi();

}  // namespace korvel::win32
