#include "ui/output/PlayerOutputLine.h"

#include <algorithm>
#include <array>

#include "ui/output/EscapeSequenceStripper.h"

namespace korvel::ui {
namespace {

constexpr std::array<std::string_view, 5> levels = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR"};

bool isBlank(char character) { return character == ' ' || character == '\t'; }

// The next word of `rest`, blanks before it skipped and taken off `rest`, with the one blank after.
std::string_view takeWord(std::string_view& rest) {
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    const size_t end = std::min(rest.size(), rest.find_first_of(" \t"));
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end == rest.size() ? end : end + 1);
    return word;
}

// A time as such loggers write it: digits and `-:.+TZ`, a colon among them.
bool isTimeStamp(std::string_view word) {
    const bool timeCharacters = std::all_of(word.begin(), word.end(), [](char character) {
        return (character >= '0' && character <= '9') ||
               std::string_view("-:.+TZ").find(character) != std::string_view::npos;
    });
    return timeCharacters && !word.empty() && word.front() >= '0' && word.front() <= '9' &&
           word.find(':') != std::string_view::npos;
}

}  // namespace

std::string playerOutputMessage(std::string_view line) {
    EscapeSequenceStripper stripper;
    const std::string text = stripper.shown(std::string(line));
    std::string_view rest = text;
    const bool logged =
        isTimeStamp(takeWord(rest)) && std::find(levels.begin(), levels.end(), takeWord(rest)) != levels.end();
    const std::string_view target = logged ? takeWord(rest) : std::string_view();
    if (target.size() < 2 || target.back() != ':') return text;
    return std::string(rest);
}

}  // namespace korvel::ui
