#pragma once

#include <chrono>
#include <string>

#include "app/HandOffPlatform.h"

namespace korvel::app {

class Program;

// A starting instance renames its own application window to this before it searches, so that it
// cannot find itself; a full instance started after a failed search keeps it, so that later
// starts still find the first instance.
inline constexpr const char* replacementTitle = "unwanted instance";
// The class names under which the instances of every earlier build of the program keep their
// hidden application window, searched in this order so that a new build still hands off to an
// old one. This build's own class is the last.
inline constexpr const char* applicationWindowClasses[] = {"ThunderRTMain", "ThunderRT5Main", "ThunderRT6Main"};
inline constexpr const char* applicationWindowClass = applicationWindowClasses[2];

// A running instance takes its flag before it makes its application window, about 1.5 s before
// when Wine starts cold: a start that finds the flag looks for the window this often, and gives
// up after this long on an instance that hangs before it has one.
inline constexpr std::chrono::milliseconds windowPollInterval{25};
inline constexpr std::chrono::milliseconds runningInstancePatience{5000};

// Hands the request to a running instance and ends the process; returns when none is found or
// the one found does not answer. The request is the shortcut key, or the file at `path` to open
// when the start was given one.
void activatePreviousInstance(HandOffPlatform& platform, const std::string& path = {});

// The first step of a start, taken before anything a window needs is loaded: hands off to a
// running instance when there is one; returns when this start is to run the program itself.
void handOffToRunningInstance(HandOffPlatform& platform, const std::string& path = {});

// The program's entry once no running instance has taken the request: shows the options window.
void Main(Program& program);

}  // namespace korvel::app
