#pragma once

#include <vector>

#include "model/ControlDesign.h"

namespace korvel::ui {

// Where a window stored at `place` is shown: there when any part of it lies on one of the
// monitors' work areas; otherwise moved onto the nearest work area, as far as it fits (a monitor
// that was unplugged since must not leave the window out of reach). Any one unit for all.
Rect placeOnMonitors(const Rect& place, const std::vector<Rect>& workAreas);

// What showing a window may do to it.
struct Fitting {
    bool resizable = false;  // a window of fixed size keeps it
    int minimumWidth = 0;
    int minimumHeight = 0;
    // Brought wholly onto the work areas when it fits, not only when none of it is on them: for
    // a place made for another screen, not chosen by the user.
    bool wholly = false;
};

// Where and how large a window asked for at `place` is shown. A resizable one is kept between
// its minimum and the work area it mostly lies on (or the nearest), and when that changed its
// size, or when it is to be shown wholly and is not, it is brought onto that area as far as it
// fits; otherwise its place follows placeOnMonitors.
Rect fitOnMonitors(const Rect& place, const Fitting& fitting, const std::vector<Rect>& workAreas);

}  // namespace korvel::ui
