#pragma once

#include <string>
#include <string_view>

namespace korvel::win32 {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);
// Where a UTF-8 byte offset falls in the text's UTF-16 form, as edit controls count.
int utf16Offset(std::string_view utf8, size_t byteOffset);
// Text in the system's ANSI code page, as console programs write it.
std::string ansiToUtf8(std::string_view ansi);
std::string utf8ToAnsi(std::string_view utf8);

}  // namespace korvel::win32
