#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvel::ui {
class Window;
}

namespace korvel::pipeline {

// What compile on save follows: the source file, its folder and the class path folders.
struct WatchedSources {
    std::string sourceFile;
    std::vector<std::string> folders;  // each once, with backslashes and no separator at the end

    bool operator==(const WatchedSources&) const = default;
};

// The sources that the options window's source and class path fields name, as the command line
// gives them to the compiler: the class paths only while they are on, each field split at ';'
// into folders, as the compiler splits it. Relative paths are read against `workingFolder`, where
// the compiler runs.
WatchedSources watchedSources(const ui::Window& form1, const std::string& workingFolder);

// Whether a save of `path` (below one of the folders) compiles: the source file or any .as file.
bool compilesOnSave(const WatchedSources& sources, std::string_view path);

}  // namespace korvel::pipeline
