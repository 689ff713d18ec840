#pragma once

#include <windows.h>

#include <string>

namespace korvel::win32 {

// Every window and control carries its model name as the property "Name" (a global atom), so
// that tools in other processes can find it without knowing control ids.
void setAutomationName(HWND window, const std::string& name);
void clearAutomationName(HWND window);
std::string automationName(HWND window);

}  // namespace korvel::win32
