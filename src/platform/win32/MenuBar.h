#pragma once

#include <windows.h>

#include "model/Window.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// The menu bar of a window made from its Menu and MenuItem controls, empty when it has none. An
// item's command id is `firstId` plus the item's index among the window's controls.
UniqueMenu makeMenuBar(const ui::Window& window, UINT firstId);

}  // namespace korvel::win32
