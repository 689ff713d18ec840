#pragma once

#include <windows.h>

namespace korvel::win32 {

// The colour of links drawn on `back`: the system's hot-track colour, or Windows' default one when
// the system's would hardly show on `back`, as Wine's light theme makes it light grey.
COLORREF linkColour(COLORREF back);

}  // namespace korvel::win32
