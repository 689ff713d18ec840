#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel::ui {

// The place in a source file that a compiler message names.
struct ErrorLocation {
    std::string file;               // as the message gives it
    int line = 0;
    std::optional<int> column;      // the first of "characters a-b", as the compiler counts
    bool operator==(const ErrorLocation&) const = default;
};

// The place named by a compiler message line, `path:line:` or, as -msvc prints it,
// `path(line):`, either one optionally followed by `characters a-b`; none for any other line.
// The path holds no colon but a drive letter's, and more than a drive.
std::optional<ErrorLocation> errorLocation(std::string_view line);

// A message's path as a file to open: a relative one read against the folder of `sourceFile`,
// every slash a backslash.
std::string resolvedErrorFile(const std::string& file, const std::string& sourceFile);

}  // namespace korvel::ui
