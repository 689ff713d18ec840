#pragma once

#include <string>
#include <string_view>

namespace korvel::ui {

// What a line of a player's own output says, as Ruffle's desktop player writes each trace:
// `TIME  LEVEL target: message`, maybe in terminal colours. Escape sequences go; so do the time
// stamp, the level and the target, when the line has all three. Any other line stays as it is.
std::string playerOutputMessage(std::string_view line);

}  // namespace korvel::ui
