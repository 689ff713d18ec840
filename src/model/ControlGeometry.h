#pragma once

#include "model/Control.h"

namespace korvel::ui {

// The control's place in its window's client area: its own place is relative to its container,
// which may lie in a container of its own.
Rect placeInWindow(const Control& control);

// Whether the control is on the screen: it is visible, every container around it is visible,
// and every tab strip around it shows the tab it stands on.
bool shownOnScreen(const Control& control);

}  // namespace korvel::ui
