#pragma once

#include <vector>

#include "model/ControlDesign.h"

namespace korvel::win32 {

// The work area of every monitor now attached, in screen pixels.
std::vector<ui::Rect> monitorWorkAreas();

}  // namespace korvel::win32
