#pragma once

#include <vector>

#include "ui/model/ControlDesign.h"
#include "ui/model/WindowDesign.h"

namespace korvel::ui {

WindowDesign miniBarWindow();
const std::vector<ControlDesign>& miniBarLayout();

}  // namespace korvel::ui
