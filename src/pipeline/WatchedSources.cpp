/*
 * Works out from the options window which source file and folders to follow, and decides whether a
 * changed path calls for a compile. Every path goes through the same normalising step, so the
 * folder list can be kept free of repeats and the source file compared as text. Nothing is looked
 * up on disk.
 */
#include "pipeline/WatchedSources.h"

#include <algorithm>

#include "model/AsciiCase.h"
#include "model/Window.h"
#include "pipeline/CommandLine.h"
#include "pipeline/FieldPath.h"

namespace korvel::pipeline {
namespace {

bool isSeparator(char character) { return character == '\\' || character == '/'; }

bool isAbsolute(std::string_view path) {
    return (path.size() >= 2 && path[1] == ':') || (!path.empty() && isSeparator(path.front()));
}

// With backslashes only, read against the working folder when relative, without a separator at
// the end unless it is a drive's root.
std::string fullPath(std::string_view path, const std::string& workingFolder) {
    // With "C:\work" as working folder, "src/Main.as" becomes "C:\work\src\Main.as".
    std::string full = isAbsolute(path) ? std::string(path) : workingFolder + "\\" + std::string(path);
    std::replace(full.begin(), full.end(), '/', '\\');
    while (full.size() > 3 && full.back() == '\\') full.pop_back();
    return full;
}

bool samePath(std::string_view a, std::string_view b) { return ui::asciiLowerCase(a) == ui::asciiLowerCase(b); }

void addFolder(WatchedSources& sources, std::string folder) {
    // Letter case is ignored for ASCII letters, and the spelling added first stays.
    if (std::none_of(sources.folders.begin(), sources.folders.end(),
                     [&folder](const std::string& known) { return samePath(known, folder); })) {
        sources.folders.push_back(std::move(folder));
    }
}

}  // namespace

WatchedSources watchedSources(const ui::Window& form, const std::string& workingFolder) {
    WatchedSources sources;
    const std::string source = fieldPath(form, "textAs");
    if (!source.empty()) {
        sources.sourceFile = fullPath(source, workingFolder);
        const size_t folderEnd = sources.sourceFile.find_last_of('\\');
        addFolder(sources, folderEnd == std::string::npos ? workingFolder : sources.sourceFile.substr(0, folderEnd));
    }
    if (!form["CheckPath"].checked()) return sources;
    for (const char* field : {"textPath1", "textPath2", "textPath3"}) {
        const std::string& text = form[field].text();
        if (text == classPathPlaceholder) continue;
        std::string_view rest = text;
        while (!rest.empty()) {
            // The last folder has no semicolon after it; the search then gives npos, which min
            // cuts to the length of the rest.
            const size_t end = std::min(rest.find(';'), rest.size());
            const std::string folder = trimmedPath(rest.substr(0, end));
            // An empty piece, as in "a;;b", would otherwise resolve to the working folder and have
            // it watched.
            if (!folder.empty()) addFolder(sources, fullPath(folder, workingFolder));
            // Skips the semicolon as well, but never more than is left, which remove_prefix does
            // not allow: "a;b" drops 2, then 1.
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    return sources;
}

bool compilesOnSave(const WatchedSources& sources, std::string_view path) {
    const std::string lower = ui::asciiLowerCase(path);
    // The source file counts whatever its ending; the empty test keeps an unset one from matching
    // an empty path.
    return lower.ends_with(".as") || (!sources.sourceFile.empty() && samePath(path, sources.sourceFile));
}

}  // namespace korvel::pipeline
