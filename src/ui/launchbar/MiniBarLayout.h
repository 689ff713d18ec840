/*
 * Declares the launch bar's window design and its shared button table.
 */
#pragma once

#include <vector>

#include "model/ControlDesign.h"
#include "model/WindowDesign.h"

namespace korvel::ui {

WindowDesign miniBarWindow();
const std::vector<ControlDesign>& miniBarLayout();

}  // namespace korvel::ui
