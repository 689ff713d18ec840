#include "ui/main/ChooserStart.h"

#include "pipeline/FieldPath.h"

namespace korvel::ui {

std::optional<ChooserStart> chooserStart(std::string_view fieldText, const platform::FileExistence& disk) {
    const std::string path = pipeline::trimmedPath(fieldText);
    const size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos) return std::nullopt;
    std::string folder = path.substr(0, separator);
    // A root keeps its separator: "C:" alone names the drive's current folder, not its root.
    if (folder.empty() || folder.back() == ':') folder = path.substr(0, separator + 1);
    if (!disk.folderExists(folder)) return std::nullopt;
    return ChooserStart{folder, path.substr(separator + 1)};
}

}  // namespace korvel::ui
