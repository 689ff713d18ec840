#include "process/win32/AnsiReadableCommandLine.h"

#include <windows.h>

#include <optional>

#include "platform/win32/base/TextConversion.h"
#include "process/CommandLineWords.h"

namespace korvel::process {
namespace {

// Without best-fit characters: a look-alike in place of a letter names another file as surely as '?'.
bool fitsAnsiCodePage(const std::wstring& text) {
    // The used-default flag is refused for UTF-8, which holds everything anyway.
    if (text.empty() || GetACP() == CP_UTF8) return true;
    std::string ansi(text.size() * 2, '\0');
    BOOL usedDefault = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), ansi.data(),
                        static_cast<int>(ansi.size()), nullptr, &usedDefault);
    return !usedDefault;
}

// Nothing by that name, or no short name to give.
std::optional<std::wstring> shortName(const std::wstring& path) {
    const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring shortPath(size, L'\0');
    shortPath.resize(GetShortPathNameW(path.c_str(), shortPath.data(), size));
    return shortPath;
}

std::optional<std::string> shortNameWhereAnsiCannotHold(const std::string& word) {
    const std::wstring path = win32::toWide(word);
    if (fitsAnsiCodePage(path)) return std::nullopt;
    if (const auto whole = shortName(path)) return win32::toUtf8(*whole);
    // A file still to be made, such as the SWF target: its folder's short name and its own name,
    // when the code page holds that.
    const size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos || !fitsAnsiCodePage(path.substr(separator + 1))) return std::nullopt;
    const auto folder = shortName(path.substr(0, separator + 1));
    if (!folder) return std::nullopt;
    const bool endsWithSeparator = !folder->empty() && (folder->back() == L'\\' || folder->back() == L'/');
    return win32::toUtf8(*folder + (endsWithSeparator ? L"" : L"\\") + path.substr(separator + 1));
}

}  // namespace

std::wstring ansiReadableCommandLine(const std::string& commandLine) {
    return win32::toWide(withWordsReplaced(commandLine, shortNameWhereAnsiCannotHold));
}

}  // namespace korvel::process
