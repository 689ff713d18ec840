/*
 * Declares the options window's design and its shared list of controls.
 */
#pragma once

#include <vector>

#include "model/ControlDesign.h"
#include "model/WindowDesign.h"

namespace korvel::ui {

WindowDesign form1Window();
const std::vector<ControlDesign>& form1Layout();

}  // namespace korvel::ui
