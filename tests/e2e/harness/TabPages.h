#pragma once

#include <windows.h>

namespace korvel::e2e {

// Brings the options window's tab page to the front as a click on its tab does, so that its
// controls are visible; false when the tab strip did not follow.
bool showTabPage(HWND form1, int tab);

// The tab the options window's tab strip shows.
int shownTab(HWND form1);

// The middle of a tab's header on the screen, to click; {-1, -1} when the strip would not say.
POINT tabHeaderCentre(HWND form1, int tab);

}  // namespace korvel::e2e
