#include "process/OpenAction.h"

#include <algorithm>
#include <string>

#include "model/AsciiCase.h"

namespace korvel::process {
namespace {

// Run by their open action whatever PATHEXT says: the system's own list of programs and scripts
// as it comes, and the links, installers and panels that start something else.
constexpr std::string_view runningEndings[] = {
    ".com", ".exe", ".bat", ".cmd", ".vbs", ".vbe", ".js",  ".jse", ".wsf", ".wsh", ".msc", ".lnk",
    ".url", ".scr", ".pif", ".msi", ".msp", ".hta", ".cpl", ".ps1", ".reg", ".jar",
};

std::string_view withoutTrailing(std::string_view text, std::string_view characters) {
    const size_t last = text.find_last_not_of(characters);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// A PATHEXT entry as an ending: blanks around it go, and its dot may be missing.
std::string listedEnding(std::string_view entry) {
    const size_t first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    entry = withoutTrailing(entry.substr(first), " ");
    std::string ending(entry.starts_with('.') ? "" : ".");
    ending += entry;
    return ui::asciiLowerCase(ending);
}

bool listedIn(std::string_view pathExtensions, const std::string& ending) {
    while (!pathExtensions.empty()) {
        const size_t end = std::min(pathExtensions.find(';'), pathExtensions.size());
        if (listedEnding(pathExtensions.substr(0, end)) == ending) return true;
        pathExtensions.remove_prefix(std::min(end + 1, pathExtensions.size()));
    }
    return false;
}

}  // namespace

bool mayOpenWithOpenAction(std::string_view path, std::string_view pathExtensions) {
    std::string_view name = path.substr(path.find_last_of("\\/") + 1);
    // The system drops them: "ed.exe. " is ed.exe.
    name = withoutTrailing(name, ". ");
    // A colon past the drive names a stream of the file, or a drive's own current folder.
    if (name.find(':') != std::string_view::npos) return false;
    const size_t dot = name.find_last_of('.');
    // Without an ending the system may look for the name with a program's ending.
    if (dot == std::string_view::npos) return false;
    const std::string ending = ui::asciiLowerCase(name.substr(dot));
    const auto running = std::find(std::begin(runningEndings), std::end(runningEndings), ending);
    return running == std::end(runningEndings) && !listedIn(pathExtensions, ending);
}

}  // namespace korvel::process
