#pragma once

#include <vector>

#include "ui/model/ControlSpec.h"
#include "ui/model/WindowSpec.h"

namespace korvel::ui {

WindowSpec frmDOSOutputWindow();
const std::vector<ControlSpec>& frmDOSOutputLayout();

}  // namespace korvel::ui
