#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel::settings {

// Places and sizes are stored as twips in decimal digits, with a minus sign when negative.
std::string twipsText(int twips);
// The twips of a stored text; nothing for a text the program does not write (clamped on load).
std::optional<int> twipsFromText(std::string_view text);

}  // namespace korvel::settings
