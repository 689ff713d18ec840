#include "ui/output/ErrorLocation.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "model/AsciiCase.h"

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

// The compiler counts a line's characters from 0, editors from 1.
std::optional<int> columnIn(std::string_view message) {
    const size_t start = message.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    for (const std::string_view place : {"characters ", "character "}) {
        if (message.substr(start, place.size()) != place) continue;
        const auto number = numberAt(message, start + place.size());
        if (!number) return std::nullopt;
        return number->first + 1;
    }
    return std::nullopt;
}

bool namesMoreThanADrive(std::string_view path) { return !(path.size() == 2 && isDriveColon(path, 1)); }

std::string withBackslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// How much of an absolute path is its root: the drive of `C:\x`, or the server and share of
// `\\server\share\x`; none for a relative or a rooted path.
std::optional<size_t> rootLength(std::string_view path) {
    if (path.starts_with("\\\\")) {
        const size_t server = path.find('\\', 2);
        const size_t share = server == std::string_view::npos ? server : path.find('\\', server + 1);
        return std::min(share, path.size());
    }
    if (path.size() >= 3 && isDriveColon(path, 1) && path[2] == '\\') return 2;
    return std::nullopt;
}

// `root` and the parts of `rest`, without empty and `.` parts; `..` takes away the part before it,
// never the root.
std::string normalized(const std::string& root, std::string_view rest) {
    std::vector<std::string_view> parts;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\\'), rest.size());
        const std::string_view part = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
    std::string path = root;
    for (const std::string_view part : parts) (path += '\\') += part;
    // A drive alone is its current folder there: its top folder takes the backslash.
    const bool driveAlone = parts.empty() && root.size() == 2;
    return driveAlone ? path + '\\' : path;
}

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

std::string resolvedErrorFile(const std::string& file, const std::string& folder) {
    const std::string path = withBackslashes(file);
    if (const auto root = rootLength(path)) return normalized(path.substr(0, *root), path.substr(*root));
    const std::string base = withBackslashes(folder);
    const auto baseRoot = rootLength(base);
    if (!baseRoot) return path;
    const std::string baseDrive = base.substr(0, *baseRoot);
    if (path.starts_with('\\')) return normalized(baseDrive, path);
    std::string_view relative = path;
    if (path.size() >= 2 && isDriveColon(path, 1)) {
        // Read against that drive's own current folder, which is known only for the folder's drive.
        if (asciiLower(path[0]) != asciiLower(base[0]) || *baseRoot != 2) return path;
        relative.remove_prefix(2);
    }
    return normalized(baseDrive, base.substr(*baseRoot) + '\\' + std::string(relative));
}

}  // namespace korvel::ui
