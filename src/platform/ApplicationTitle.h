#pragma once

namespace korvel::platform {

// The caption of every message box, and the title of the hidden application window by which a
// second start finds the running instance.
inline constexpr const char* applicationTitle = "Korvel";

}  // namespace korvel::platform
