#pragma once

#include <string_view>

namespace korvel::platform {

// Whether a path names a device, not a file: a path in the device namespaces (`\\.\`, `\\?\`,
// `\??\`, with either slash), or one whose last part is a reserved device name (CON, PRN, AUX,
// NUL, COM0-COM9, LPT0-LPT9, CONIN$, CONOUT$) in any letter case, with or without an ending.
// Windows reads those names as devices in every folder, and says that they exist.
bool namesADevice(std::string_view path);

}  // namespace korvel::platform
