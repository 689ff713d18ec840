/*
 * Gives the output window's frame and controls as plain data.
 */
#pragma once

#include <vector>

#include "model/ControlDesign.h"
#include "model/WindowDesign.h"

namespace korvel::ui {

WindowDesign frmDOSOutputWindow();
const std::vector<ControlDesign>& frmDOSOutputLayout();

}  // namespace korvel::ui
