#pragma once

namespace korvel::win32 {

class Win32View;

// Runs until the last window has closed; returns the exit code.
int runMessageLoop(Win32View& view);

// Handles every message now waiting for this thread as the message loop would, for a wait that
// must keep the windows answering; false once the loop's end has come (the last window closed),
// which stays queued for the loop.
bool handleWaitingMessages(Win32View& view);

}  // namespace korvel::win32
