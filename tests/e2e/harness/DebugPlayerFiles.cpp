/*
 * Builds the paths of a debug player's log and settings file from the user's environment
 * variables.
 */
#include "harness/DebugPlayerFiles.h"

#include <windows.h>

namespace korvel::e2e {

std::wstring environmentVariable(const wchar_t* name) {
    std::wstring value(32767, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
    return value;
}

std::wstring playersOwnDebugLog() {
    std::wstring folder = environmentVariable(L"APPDATA");
    for (const wchar_t* part : {L"\\Macromedia", L"\\Flash Player", L"\\Logs"}) {
        folder += part;
        // One call makes one level, so the folders are made from the outermost inwards; one that
        // exists already is left as it is.
        CreateDirectoryW(folder.c_str(), nullptr);
    }
    return folder + L"\\flashlog.txt";
}

std::wstring mmCfgPath() { return environmentVariable(L"USERPROFILE") + L"\\mm.cfg"; }

}  // namespace korvel::e2e
