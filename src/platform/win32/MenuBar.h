#pragma once

#include <windows.h>

#include "model/Window.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// The menu bar of a window made from its visible Menu controls and their MenuItem controls, empty
// when it has none. An item's command id is `firstId` plus the item's index among the window's
// controls.
UniqueMenu makeMenuBar(const ui::Window& window, UINT firstId);
bool hasMenuBar(const ui::Window& window);

// The items of `menu` as a popup menu, ids as in the bar; a disabled item is greyed, a ticked one
// shows a check mark.
UniqueMenu makePopupMenu(const ui::Window& window, const ui::Control& menu, UINT firstId);

}  // namespace korvel::win32
