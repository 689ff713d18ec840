#pragma once

#include <string>

#include "harness/Workspace.h"

namespace korvel::e2e {

// A file or folder inside the stand-in workspace, by its name there ("Flash 6\SAFlashPlayer.exe").
std::string inWorkspace(const StandinWorkspace& workspace, const std::string& name);
// Makes a small file there and gives its full path.
std::string makeFileInWorkspace(const StandinWorkspace& workspace, const std::string& name);

}  // namespace korvel::e2e
