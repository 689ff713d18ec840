#pragma once

#include <optional>

#include "platform/win32/base/UniqueHandle.h"

namespace korvel::process {

// A file of Korvel's in the temporary folder for a player's standard output and error: a file,
// not a pipe, so that a chatty player never waits for its reader and nothing breaks for it when
// Korvel ends. The system deletes it once the last handle to it, the player's too, has closed.
struct PlayerOutputFile {
    win32::UniqueHandle playerEnd;  // inheritable, for the player's standard output and error
    win32::UniqueHandle readEnd;    // Korvel's own, with a file position of its own
};

// None when the file could not be made.
std::optional<PlayerOutputFile> makePlayerOutputFile();

}  // namespace korvel::process
