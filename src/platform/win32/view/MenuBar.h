#pragma once

#include <windows.h>

#include <optional>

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

// Appends the items of the window's system menu design, after a separator, to its system menu.
// Their commands are those of `systemCommandOfItem`: the system keeps the low four bits.
void appendToSystemMenu(HWND handle, const ui::Window& window);
// Shows the tick of an item of the window's system menu design as the item's value stands.
void tickSystemMenuItem(HWND handle, const ui::Control& item);
// The index among the window's controls of the item a WM_SYSCOMMAND chose, or none for the
// system's own commands.
std::optional<size_t> itemOfSystemCommand(WPARAM command);

}  // namespace korvel::win32
