#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/FileExistence.h"

namespace korvel::ui {

// Where a file chooser opens for its field: at the folder of the path the field names (its
// trimmed text), with the file's name in the name box, when that folder exists; none when the
// field names no existing folder, and the dialog opens where its design says.
struct ChooserStart {
    std::string folder;
    std::string fileName;
};
std::optional<ChooserStart> chooserStart(std::string_view fieldText, const platform::FileExistence& disk);

}  // namespace korvel::ui
