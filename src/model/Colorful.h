#pragma once

#include <string>

#include "model/ControlDesign.h"

namespace korvel::ui {

class Control;

// The colour swatch: an oval with a thick outline on an orange background. A click turns the
// oval blue; the outline is white while the swatch has the focus and black once it has left.
// It tells its host nothing.
inline constexpr Colour colorfulBackground = 0x0080FF;
inline constexpr Colour colorfulInitialFill = 0x00FFFF;
inline constexpr Colour colorfulClickedFill = 0xFF0000;
inline constexpr double colorfulOutlineWidth = 5;

// A layout row for a swatch at its default size.
ControlDesign colorfulDesign(std::string name, int left, int top);

// The `Color` property: the oval's fill.
Colour Color(const Control& swatch);
void setColor(Control& swatch, Colour colour);

// The oval's place inside a swatch of this inner size in pixels: inset by half the outline
// width on every side, so that the thick outline stays inside, and never of negative size.
struct OvalPlace {
    double left;
    double top;
    double width;
    double height;
    bool operator==(const OvalPlace&) const = default;
};
OvalPlace colorfulOval(double innerWidth, double innerHeight);

// What the swatch does with a click and with the focus.
void colorfulClicked(Control& swatch);
void colorfulFocusChanged(Control& swatch, bool hasFocus);

}  // namespace korvel::ui
