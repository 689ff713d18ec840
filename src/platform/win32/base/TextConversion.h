#pragma once

#include <string>
#include <string_view>

namespace korvel::win32 {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);
// Text in the system's ANSI code page, as console programs write it.
std::string ansiToUtf8(std::string_view ansi);
std::string utf8ToAnsi(std::string_view utf8);

}  // namespace korvel::win32
