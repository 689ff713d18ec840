#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvel::ui {
class Window;
}

namespace korvel::pipeline {

// Paths are judged by their ending only, character by character, case included; the checks
// judge a field's trimmed path.
bool endsWith(std::string_view text, std::string_view ending);

// The field that names the SWF target: the new file's, or the existing file's.
std::string swfTargetField(const ui::Window& form1);
// The SWF target's path from that field.
std::string swfTarget(const ui::Window& form1);
// The path field of a player version's Flash Player.
std::string playerPathField(std::int16_t version);

// 0 when compiler, source and SWF target look right; else 1, 2 or 3 for the first that does not.
std::int16_t inputStateOf(const ui::Window& form1);

// The version when its player path does not end in ".exe"; 0 when usable or no such version.
std::int16_t unusablePlayer(const ui::Window& form1, std::int16_t version);

}  // namespace korvel::pipeline
