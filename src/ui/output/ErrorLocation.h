#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel::ui {

// The place in a source file that a compiler message names.
struct ErrorLocation {
    std::string file;               // as the message gives it
    int line = 0;
    // The first character of "characters a-b" or "character a", counted from 1 as editors count
    // (the compiler counts from 0).
    std::optional<int> column;
    bool operator==(const ErrorLocation&) const = default;
};

// The place named by a compiler message line, `path:line:` or, as -msvc prints it,
// `path(line):`, either one optionally followed by `characters a-b` or `character a`; none for any
// other line.
// The path holds no colon but a drive letter's, and more than a drive.
std::optional<ErrorLocation> errorLocation(std::string_view line);

// A message's path as a file to open. The compiler prints a path as it was given: a relative one
// is read against `folder`, the one the compiler ran in, and a rooted one (`\x`) on that folder's
// drive. Every slash becomes a backslash, and `.` and `..` parts are taken away.
std::string resolvedErrorFile(const std::string& file, const std::string& folder);

}  // namespace korvel::ui
