#pragma once

#include <optional>
#include <string_view>

#include "model/LineBreaks.h"
#include "ui/shared/Direction.h"

namespace korvel::ui {

// The error line to go to from a selection: the first one in `direction` from the line where the
// selection starts, past that line when the selection covers it whole (as going to it left it),
// on round the end of the text; none when the text has no error line.
std::optional<TextLine> errorLineFrom(std::string_view text, size_t selectionStart, size_t selectionLength,
                                      Direction direction);

}  // namespace korvel::ui
