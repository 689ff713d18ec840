#pragma once

#include <vector>

#include "model/ControlDesign.h"

namespace korvel::ui {

// Where a window stored at `place` is shown: there when any part of it lies on one of the
// monitors' work areas; otherwise moved onto the nearest work area, as far as it fits (a monitor
// that was unplugged since must not leave the window out of reach). Any one unit for all.
Rect placeOnMonitors(const Rect& place, const std::vector<Rect>& workAreas);

}  // namespace korvel::ui
