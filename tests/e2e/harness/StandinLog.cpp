/*
 * Turns workspace paths into the command line a player run is expected to log, and sorts the log's
 * lines into compiler runs and others. The counting functions read the log afresh at each call.
 */
#include "harness/StandinLog.h"

#include <algorithm>

namespace korvel::e2e {
namespace {

// Each path is one word of the command line: quoted when it holds a blank.
std::string word(const std::string& path) {
    // C:\a b\m.swf comes back in quotes, C:\ab\m.swf as it is.
    return path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
}

}  // namespace

std::string playerCommandLine(const StandinWorkspace& workspace, int version, const std::string& swf) {
    return word(workspace.playerPath(version)) + " " + word(swf);
}

// The backslash makes the name match as the last part of a path.
bool isCompilerRun(const std::string& loggedLine) { return loggedLine.find("\\mtasc.exe") != std::string::npos; }

int compilerRuns(const StandinWorkspace& workspace) {
    const std::vector<std::string> log = workspace.loggedCommandLines();
    return static_cast<int>(std::count_if(log.begin(), log.end(), isCompilerRun));
}

std::vector<std::string> loggedRuns(const StandinWorkspace& workspace) {
    std::vector<std::string> lines = workspace.loggedCommandLines();
    for (std::string& line : lines) {
        if (isCompilerRun(line)) line = "compiler";
    }
    return lines;
}

}  // namespace korvel::e2e
