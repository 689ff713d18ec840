#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvel::ui {

// What was dropped on a control: a file list (the platform's CF_HDROP) when the data holds one.
struct DropData {
    std::optional<std::vector<std::string>> files;
};

}  // namespace korvel::ui
