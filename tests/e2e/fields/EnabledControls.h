#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "harness/Harness.h"

namespace korvel::e2e {

// The named controls of `window` that are missing or not enabled (or disabled) as asked.
inline std::string controlsNotEnabledAs(HWND window, const std::vector<const char*>& names, bool enabled) {
    std::string wrong;
    for (const char* name : names) {
        HWND control = findControl(window, name);
        if (!control || (IsWindowEnabled(control) != FALSE) != enabled) wrong += std::string(name) + " ";
    }
    return wrong;
}

// Waits until every named control is enabled or disabled as asked.
inline bool waitForEnabled(HWND window, const std::vector<const char*>& names, bool enabled) {
    return waitUntil([&] { return controlsNotEnabledAs(window, names, enabled).empty(); });
}

}  // namespace korvel::e2e
