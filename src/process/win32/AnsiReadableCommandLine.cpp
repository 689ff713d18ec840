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

std::optional<std::string> shortNameWhereAnsiCannotHold(const std::string& word) {
    const std::wstring path = win32::toWide(word);
    if (fitsAnsiCodePage(path)) return std::nullopt;
    const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
    // Nothing by that name, or no short name to give.
    if (size == 0) return std::nullopt;
    std::wstring shortPath(size, L'\0');
    shortPath.resize(GetShortPathNameW(path.c_str(), shortPath.data(), size));
    return win32::toUtf8(shortPath);
}

}  // namespace

std::wstring ansiReadableCommandLine(const std::string& commandLine) {
    return win32::toWide(withWordsReplaced(commandLine, shortNameWhereAnsiCannotHold));
}

}  // namespace korvel::process
