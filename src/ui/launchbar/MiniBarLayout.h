#pragma once

#include <vector>

#include "ui/model/ControlSpec.h"
#include "ui/model/WindowSpec.h"

namespace korvel::ui {

WindowSpec miniBarWindow();
const std::vector<ControlSpec>& miniBarLayout();

}  // namespace korvel::ui
