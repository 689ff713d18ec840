#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel::ui {

// The editor command line with its placeholders put in: %f the file, %l the line, %c the column
// (1 when the message gives none). Only arguments take them: the program word stays as the user
// wrote it. A word that changes stays one word, quoted when it was or now holds a blank; the rest
// stays byte for byte.
std::string editorCommandLine(std::string_view pattern, const std::string& file, int line, std::optional<int> column);

}  // namespace korvel::ui
