#pragma once

#include "app/HandOffPlatform.h"

namespace korvel::app {

class Program;

inline constexpr const char* applicationTitle = "Korvel";
inline constexpr const char* replacementTitle = "unwanted instance";
inline constexpr const char* applicationWindowClass = "ThunderRT6Main";

// Hands the request to a running instance and ends the process; returns when none is found.
void activatePreviousInstance(HandOffPlatform& platform);

// The program's entry: hand off to a running instance, or show the options window.
void Main(HandOffPlatform& platform, Program& program);

}  // namespace korvel::app
