#pragma once

#include <windows.h>

#include "platform/win32/base/UniqueHandle.h"

namespace korvel::support {

// Where the program keeps its settings, written out rather than taken from the program, so that
// a test notices when the program writes elsewhere.
inline constexpr const wchar_t* storedSettingsKey = L"Software\\Wendrik";

inline bool storedSettingsExist() {
    win32::UniqueRegistryKey key;
    return RegOpenKeyExW(HKEY_CURRENT_USER, storedSettingsKey, 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

// Removes the program's settings so that a test starts from an empty store; true when it did.
inline bool clearStoredSettings() {
    RegDeleteTreeW(HKEY_CURRENT_USER, storedSettingsKey);
    return !storedSettingsExist();
}

}  // namespace korvel::support
