#include "platform/DeviceNames.h"

#include <algorithm>
#include <string>

#include "model/AsciiCase.h"

namespace korvel::platform {
namespace {

constexpr std::string_view namespacePrefixes[] = {"\\\\.\\", "\\\\?\\", "\\??\\"};
constexpr std::string_view reservedNames[] = {"con", "prn", "aux", "nul", "conin$", "conout$"};
// COM and LPT take a digit, or one of the superscripts that Windows also counts (UTF-8).
constexpr std::string_view numberedNames[] = {"com", "lpt"};
constexpr std::string_view superscriptDigits[] = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

bool isNumberedName(std::string_view base) {
    for (const std::string_view name : numberedNames) {
        if (!base.starts_with(name)) continue;
        const std::string_view number = base.substr(name.size());
        if (number.size() == 1 && number[0] >= '0' && number[0] <= '9') return true;
        const auto superscript = std::find(std::begin(superscriptDigits), std::end(superscriptDigits), number);
        if (superscript != std::end(superscriptDigits)) return true;
    }
    return false;
}

}  // namespace

bool namesADevice(std::string_view path) {
    std::string text = ui::asciiLowerCase(path);
    std::replace(text.begin(), text.end(), '/', '\\');
    for (const std::string_view prefix : namespacePrefixes) {
        if (text.starts_with(prefix)) return true;
    }
    std::string_view name = text;
    // After the last folder, or after the drive of a path such as "C:NUL".
    name.remove_prefix(std::min(name.size(), name.find_last_of("\\:") + 1));
    // As Windows reads the name: trailing dots and blanks go, then the ending, then blanks before it.
    name = name.substr(0, name.find_last_not_of(". ") + 1);
    name = name.substr(0, name.find('.'));
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    return std::find(std::begin(reservedNames), std::end(reservedNames), name) != std::end(reservedNames) ||
           isNumberedName(name);
}

}  // namespace korvel::platform
