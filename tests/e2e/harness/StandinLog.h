#pragma once

#include <string>
#include <vector>

#include "harness/Workspace.h"

namespace korvel::e2e {

// The line the player stand-in logs when Korvel opens `swf` in the player of `version`.
std::string playerCommandLine(const StandinWorkspace& workspace, int version, const std::string& swf);

// Whether a logged command line is the compiler stand-in's.
bool isCompilerRun(const std::string& loggedLine);
// How many of the logged command lines are the compiler stand-in's.
int compilerRuns(const StandinWorkspace& workspace);
// The logged command lines with the compiler's shortened to "compiler": what they hold is
// tested elsewhere.
std::vector<std::string> loggedRuns(const StandinWorkspace& workspace);

}  // namespace korvel::e2e
