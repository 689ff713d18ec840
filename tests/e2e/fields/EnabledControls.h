#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "harness/Harness.h"

namespace korvel::e2e {

// Waits until every named control of `window` is enabled or disabled as asked; false when one
// is missing or did not get there.
inline bool waitForEnabled(HWND window, const std::vector<const char*>& names, bool enabled) {
    return waitUntil([&] {
        for (const char* name : names) {
            HWND control = findControl(window, name);
            if (!control || (IsWindowEnabled(control) != FALSE) != enabled) return false;
        }
        return true;
    });
}

// The named controls whose enabled state is not the asked one, for failure messages.
inline std::string controlsNotEnabledAs(HWND window, const std::vector<const char*>& names, bool enabled) {
    std::string wrong;
    for (const char* name : names) {
        HWND control = findControl(window, name);
        if (!control || (IsWindowEnabled(control) != FALSE) != enabled) wrong += std::string(name) + " ";
    }
    return wrong;
}

}  // namespace korvel::e2e
