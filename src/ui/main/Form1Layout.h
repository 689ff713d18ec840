#pragma once

#include <vector>

#include "ui/model/ControlSpec.h"
#include "ui/model/WindowSpec.h"

namespace korvel::ui {

WindowSpec form1Window();
const std::vector<ControlSpec>& form1Layout();

}  // namespace korvel::ui
