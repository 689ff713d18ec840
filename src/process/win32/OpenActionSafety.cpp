/*
 * Passes a file only when two checks both do, reading PATHEXT afresh each time.
 */
#include "process/win32/OpenActionSafety.h"

#include <windows.h>

#include <shlwapi.h>

#include "platform/win32/base/TextConversion.h"
#include "process/OpenAction.h"

namespace korvel::process {
namespace {

std::wstring pathExtensions() {
    std::wstring value(GetEnvironmentVariableW(L"PATHEXT", nullptr, 0), L'\0');
    // The size from the first call counts the terminating null, this one's result does not, so the
    // resize drops it; unset, PATHEXT gives an empty text.
    value.resize(GetEnvironmentVariableW(L"PATHEXT", value.data(), static_cast<DWORD>(value.size())));
    return value;
}

}  // namespace

bool openActionIsSafe(const std::wstring& file) {
    return mayOpenWithOpenAction(win32::toUtf8(file), win32::toUtf8(pathExtensions())) &&
           !AssocIsDangerous(PathFindExtensionW(file.c_str()));
}

}  // namespace korvel::process
