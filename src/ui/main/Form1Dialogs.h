#pragma once

#include <vector>

#include "model/CommonDialog.h"

namespace korvel::ui {

// The ten dialogs of the options window, as designed.
const std::vector<CommonDialog>& form1Dialogs();

}  // namespace korvel::ui
