/*
 * Gives the swatch its behaviour on top of a general control: the fill colour is the oval and the
 * text colour its outline. Changes go through the control's setters, which mirror them.
 */
#include "model/Colorful.h"

#include <algorithm>

#include "model/Control.h"

namespace korvel::ui {
namespace {

// Twips of the swatch when it is placed on a window.
constexpr int defaultWidth = 4800;
constexpr int defaultHeight = 3600;

}  // namespace

ControlDesign colorfulDesign(std::string name, int left, int top) {
    return {.name = std::move(name), .kind = ControlKind::Colorful, .place = {left, top, defaultWidth, defaultHeight},
            .foreColour = systemWindowText, .backColour = colorfulBackground, .fillColour = colorfulInitialFill};
}

Colour Color(const Control& swatch) { return swatch.fillColour(); }
void setColor(Control& swatch, Colour colour) { swatch.setFillColour(colour); }

OvalPlace colorfulOval(double innerWidth, double innerHeight) {
    // An outline of 5 gives an inset of 2.5: an inner width of 100 leaves 95, and one of 4 leaves
    // 0 rather than -1.
    const double inset = colorfulOutlineWidth / 2;
    return {inset, inset, std::max(0.0, innerWidth - 2 * inset), std::max(0.0, innerHeight - 2 * inset)};
}

// Raises no event; the control's click handling does so afterwards.
void colorfulClicked(Control& swatch) { swatch.setFillColour(colorfulClickedFill); }

void colorfulFocusChanged(Control& swatch, bool hasFocus) { swatch.setForeColour(hasFocus ? white : black); }

}  // namespace korvel::ui
