#pragma once

#include <windows.h>

namespace korvel::e2e {

// Brings the options window's tab page to the front as a click on its tab does, so that its
// controls are visible; false when the tab strip did not follow.
bool showTabPage(HWND form1, int tab);

}  // namespace korvel::e2e
