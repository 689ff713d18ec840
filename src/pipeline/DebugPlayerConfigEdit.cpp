/*
 * Reads and edits the text of a key=value settings file, leaving the file itself to the caller.
 * Both entry points step over a leading byte-order mark and cut the rest into lines, each split
 * into its text and its line end, so that an edit can copy the other lines back byte for byte. The
 * pieces are views into the caller's text and are valid only as long as it is. Keys are compared
 * in exact case, after the blanks around them are dropped.
 */
#include "pipeline/DebugPlayerConfigEdit.h"

#include <array>
#include <vector>

namespace korvel::pipeline {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view traceKey = "TraceOutputFileEnable";
constexpr std::string_view errorKey = "ErrorReportingEnable";

struct ConfigLine {
    std::string_view text;    // without its line end
    std::string_view ending;  // "\r\n", "\n" or none for a last line without one
};

std::string_view withoutByteOrderMark(std::string_view config) {
    return config.starts_with(byteOrderMark) ? config.substr(byteOrderMark.size()) : config;
}

std::vector<ConfigLine> linesOf(std::string_view text) {
    std::vector<ConfigLine> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back({text, {}});
            break;
        }
        // For "a=1\r\n" the newline is at 4 and the text ends at 3, so the ending is "\r\n"; a
        // carriage return without a newline after it stays in the text.
        const size_t textEnd = end > 0 && text[end - 1] == '\r' ? end - 1 : end;
        lines.push_back({text.substr(0, textEnd), text.substr(textEnd, end + 1 - textEnd)});
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// The key of a "key=value" line; none for any other line.
std::string_view keyOf(std::string_view line) {
    const size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view{} : trimmed(line.substr(0, equals));
}

// Ask only once keyOf has matched: without an equals sign, npos + 1 wraps to 0 and the whole line
// would come back as the value.
std::string_view valueOf(std::string_view line) { return trimmed(line.substr(line.find('=') + 1)); }

}  // namespace

bool traceLogEnabled(std::string_view config) {
    // The player takes the last line of a key.
    bool enabled = false;
    for (const ConfigLine& line : linesOf(withoutByteOrderMark(config))) {
        // Assigned, not or-ed, so a later "=0" undoes an earlier "=1".
        if (keyOf(line.text) == traceKey) enabled = valueOf(line.text) == "1";
    }
    return enabled;
}

std::string withTraceLogEnabled(std::string_view config) {
    const bool marked = config.starts_with(byteOrderMark);
    const std::vector<ConfigLine> lines = linesOf(withoutByteOrderMark(config));
    std::string edited(marked ? byteOrderMark : std::string_view{});
    std::array<bool, 2> present{};
    const std::array<std::string_view, 2> keys{traceKey, errorKey};
    for (const ConfigLine& line : lines) {
        const std::string_view key = keyOf(line.text);
        bool rewritten = false;
        for (size_t index = 0; index < keys.size(); ++index) {
            if (key != keys[index]) continue;
            present[index] = true;
            rewritten = true;
            // The line is rebuilt from the key, so blanks and the old value go. Repeats of a key
            // are rewritten too, so the last one also says 1.
            edited += std::string(keys[index]) + "=1";
        }
        if (!rewritten) edited += line.text;
        edited += line.ending;
    }
    const std::string_view newLine = !lines.empty() && lines.front().ending == "\n" ? "\n" : "\r\n";
    // An unended last line is closed first, or the added key would run onto it: "a=1" becomes
    // "a=1\r\n" before the keys follow. With both keys present nothing is added, and the missing
    // line end stays missing.
    if (!lines.empty() && lines.back().ending.empty() && !(present[0] && present[1])) edited += newLine;
    for (size_t index = 0; index < keys.size(); ++index) {
        if (!present[index]) edited += std::string(keys[index]) + "=1" + std::string(newLine);
    }
    return edited;
}

}  // namespace korvel::pipeline
