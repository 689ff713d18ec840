#pragma once

#include <vector>

#include "model/ControlDesign.h"

namespace korvel::ui {

// Where a window asked for at `place` is shown: there when it lies wholly on the monitors' work
// areas (across monitors side by side counts); otherwise moved, in its size, onto the work area
// that holds the most of it (or the nearest), as far as it fits: a place stored on a monitor
// unplugged since, or in twips at another DPI, must not leave the window out of reach. Any one
// unit for all.
Rect placeOnMonitors(const Rect& place, const std::vector<Rect>& workAreas);

// What showing a window may do to it.
struct Fitting {
    bool resizable = false;  // a window of fixed size keeps it
    int minimumWidth = 0;
    int minimumHeight = 0;
};

// Where and how large a window asked for at `place` is shown. A resizable one is kept between
// its minimum and the work area it mostly lies on (or the nearest); its place follows
// placeOnMonitors.
Rect fitOnMonitors(const Rect& place, const Fitting& fitting, const std::vector<Rect>& workAreas);

// Where a window shown at `place` (on the work areas) goes so as not to cover `avoided`: there
// when it covers none of it; otherwise moved, in its size, the least to beside, above or below
// `avoided`, where it still lies wholly on its work area; left where it is when there is no room.
Rect placeClearOf(const Rect& place, const Rect& avoided, const std::vector<Rect>& workAreas);

}  // namespace korvel::ui
