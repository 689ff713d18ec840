#pragma once

#include <string>
#include <vector>

namespace korvel::ui {

// Where the standalone player of a path field is looked for when its key is empty, in order:
// the German and the English programs folder, then the 32-bit programs folder of 64-bit Windows,
// where a 32-bit player lands there. The drive is always C:.
std::vector<std::string> playerInstallPaths(const std::string& playerField);

}  // namespace korvel::ui
