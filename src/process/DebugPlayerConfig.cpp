/*
 * Finds the trace log's path by scanning the configuration text line by line for one key, with a
 * fixed place under the application data folder as the fallback.
 */
#include "process/DebugPlayerConfig.h"

#include "model/AsciiCase.h"

namespace korvel::process {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    // The carriage return is trimmed as well, so lines ending in CR LF give clean values.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::optional<std::string> traceOutputFileName(std::string_view mmCfg) {
    // Left in place, the mark would become part of the first line's key and keep it from matching.
    if (mmCfg.starts_with(byteOrderMark)) mmCfg.remove_prefix(byteOrderMark.size());
    std::optional<std::string> named;
    while (!mmCfg.empty()) {
        const size_t end = mmCfg.find('\n');
        const std::string_view line = mmCfg.substr(0, end);
        // The last line may lack a break; npos + 1 would wrap to 0, remove nothing and loop
        // forever.
        mmCfg.remove_prefix(end == std::string_view::npos ? mmCfg.size() : end + 1);
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (ui::asciiLowerCase(trimmed(line.substr(0, equals))) != "traceoutputfilename") continue;
        const std::string_view value = trimmed(line.substr(equals + 1));
        // A later line with an empty value cancels an earlier name, so debugLogPath falls back.
        named = value.empty() ? std::nullopt : std::optional<std::string>(value);
    }
    return named;
}

std::string debugLogPath(std::string_view mmCfg, std::string_view applicationData) {
    if (auto named = traceOutputFileName(mmCfg)) return *named;
    return std::string(applicationData) + "\\Macromedia\\Flash Player\\Logs\\flashlog.txt";
}

}  // namespace korvel::process
