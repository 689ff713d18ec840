#pragma once

#include <vector>

#include "ui/model/ControlDesign.h"
#include "ui/model/WindowDesign.h"

namespace korvel::ui {

WindowDesign form1Window();
const std::vector<ControlDesign>& form1Layout();

}  // namespace korvel::ui
