/*
 * Converts text between UTF-8, the ANSI code page and UTF-16, with UTF-16 as the middle step
 * between the other two. Each conversion calls the system twice, first to measure and then to fill
 * a string of exactly that length.
 */
#include "platform/win32/base/TextConversion.h"

#include <windows.h>

namespace korvel::win32 {
namespace {

std::wstring decode(UINT codePage, std::string_view text) {
    // The system call treats a length of zero as an error, so empty text is answered here.
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string encode(UINT codePage, std::wstring_view wide) {
    if (wide.empty()) return {};
    const int length = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr,
                        nullptr);
    return text;
}

}  // namespace

std::wstring toWide(std::string_view utf8) { return decode(CP_UTF8, utf8); }
std::string toUtf8(std::wstring_view wide) { return encode(CP_UTF8, wide); }
int utf16Offset(std::string_view utf8, size_t byteOffset) {
    // Counts the UTF-16 units before the offset: after "é", byte offset 2 gives 1. An offset past
    // the end counts the whole text.
    return static_cast<int>(toWide(utf8.substr(0, byteOffset)).size());
}

std::string ansiToUtf8(std::string_view ansi) { return toUtf8(decode(CP_ACP, ansi)); }
std::string utf8ToAnsi(std::string_view utf8) { return encode(CP_ACP, toWide(utf8)); }

}  // namespace korvel::win32
