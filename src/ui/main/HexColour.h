#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Colour.h"

namespace korvel::ui {

// The colour field holds red first (RRGGBB, as the compiler's header option takes it), the
// platform's colour values are blue first (BBGGRR): swapping the outer pairs turns one text into
// the other. Texts of one to five characters are first padded with zeros in front.
std::string swapHexColour(const std::string& text);

// The colour whose hexadecimal text this is: one to six hexadecimal digits of either case.
std::optional<Colour> colourFromHex(std::string_view text);

// Upper-case hexadecimal digits without leading zeros (255 gives "FF", 0 gives "0").
std::string hexText(Colour colour);

}  // namespace korvel::ui
