/*
 * Reads an environment variable of up to MAX_PATH - 1 characters; a longer one reads as empty,
 * like an unset one.
 */
#include "harness/Environment.h"

#include <windows.h>

namespace korvel::e2e {

std::wstring environmentVariable(const wchar_t* name) {
    wchar_t value[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

}  // namespace korvel::e2e
