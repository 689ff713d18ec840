#pragma once

#include <vector>

#include "ui/model/ControlDesign.h"
#include "ui/model/WindowDesign.h"

namespace korvel::ui {

WindowDesign frmDOSOutputWindow();
const std::vector<ControlDesign>& frmDOSOutputLayout();

}  // namespace korvel::ui
