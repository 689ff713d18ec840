#pragma once

#include <windows.h>

#include <vector>

namespace korvel::e2e {

// Clicks the first title of a window's menu bar, as a user opens its menu; the popup menu shown
// (class #32768) of the process, or nullptr when none came.
HWND openFirstMenu(HWND window, DWORD processId);
// The items of a shown popup menu whose `count` items are all of one height, top to bottom, in
// screen pixels; the menu's frame is left out.
std::vector<RECT> menuItemRows(HWND popup, int count);
// Opens the first menu of the bar and chooses its item at `index` with the arrow keys and Return,
// as the mouse is not ours while a menu is open under Wine; false when the menu did not open or
// close.
bool chooseFromFirstMenu(HWND window, DWORD processId, int index);
// Closes a menu of the bar that a click opened with Escape, then leaves the bar with another.
void closeMenu(DWORD processId);
// Which of the rows show a check mark: dark pixels where a check mark goes, left of the text,
// as read from the screen. Each is false when the screen could not be read.
std::vector<bool> tickedRows(HWND popup, int count, const char* screenshot);

}  // namespace korvel::e2e
