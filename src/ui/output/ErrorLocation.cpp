#include "ui/output/ErrorLocation.h"

#include <algorithm>
#include <charconv>

namespace korvel::ui {
namespace {

// More digits than any source file has lines would overflow.
constexpr size_t mostDigits = 9;

bool isDigit(char character) { return character >= '0' && character <= '9'; }
bool isLetter(char character) { return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z'); }
bool isDriveColon(std::string_view line, size_t at) { return at == 1 && line[1] == ':' && isLetter(line[0]); }

// The number of up to mostDigits digits at `at`, and where it ends.
std::optional<std::pair<int, size_t>> numberAt(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && end - at < mostDigits && isDigit(text[end])) ++end;
    if (end == at || (end < text.size() && isDigit(text[end]))) return std::nullopt;
    int number = 0;
    std::from_chars(text.data() + at, text.data() + end, number);
    return std::pair{number, end};
}

// Where the message text begins when `text` continues at `at` with `closing` and a separating
// colon that ends the line or is followed by a blank.
std::optional<size_t> separatorAt(std::string_view text, size_t at, std::string_view closing) {
    if (text.substr(at, closing.size()) != closing) return std::nullopt;
    at += closing.size();
    if (at < text.size() && text[at] != ' ') return std::nullopt;
    return at;
}

std::optional<int> columnIn(std::string_view message) {
    const size_t start = message.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    constexpr std::string_view characters = "characters ";
    if (message.substr(start, characters.size()) != characters) return std::nullopt;
    const auto number = numberAt(message, start + characters.size());
    if (!number) return std::nullopt;
    return number->first;
}

bool namesMoreThanADrive(std::string_view path) { return !(path.size() == 2 && isDriveColon(path, 1)); }

}  // namespace

std::optional<ErrorLocation> errorLocation(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    for (size_t at = 1; at < line.size(); ++at) {
        const bool colon = line[at] == ':';
        if ((!colon && line[at] != '(') || (colon && isDriveColon(line, at))) continue;
        const std::string_view path = line.substr(0, at);
        const auto number = numberAt(line, at + 1);
        const auto message = number ? separatorAt(line, number->second, colon ? ":" : "):") : std::nullopt;
        if (message && namesMoreThanADrive(path)) {
            return ErrorLocation{std::string(path), number->first, columnIn(line.substr(*message))};
        }
        // A path holds no other colon: what follows this one is no path either.
        if (colon) return std::nullopt;
    }
    return std::nullopt;
}

std::string resolvedErrorFile(const std::string& file, const std::string& sourceFile) {
    const auto withBackslashes = [](std::string path) {
        std::replace(path.begin(), path.end(), '/', '\\');
        return path;
    };
    const std::string path = withBackslashes(file);
    const bool absolute = path.starts_with('\\') || (path.size() >= 2 && isDriveColon(path, 1));
    const std::string source = withBackslashes(sourceFile);
    const size_t folderEnd = source.find_last_of('\\');
    if (absolute || folderEnd == std::string::npos) return path;
    return source.substr(0, folderEnd + 1) + path;
}

}  // namespace korvel::ui
