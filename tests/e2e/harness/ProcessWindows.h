#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace korvel::e2e {

class KorvelProcess;

// The visible top-level windows of a process, whatever their kind.
std::vector<HWND> visibleTopLevelWindows(DWORD processId);

// Waits for a start that hands its request over: it must end soon, successfully, without
// showing anything.
::testing::AssertionResult endsUnseen(const KorvelProcess& start);

// A visible message box of the process, or nullptr; does not wait.
HWND shownMessageBox(DWORD processId);
// A shown popup menu (a context menu, or a menu of a menu bar) of the process, or nullptr.
HWND shownPopupMenu(DWORD processId);

// Answers the message box, then watches the process for a quiet while: true when the box went
// and no other one showed.
bool closeAndSeeNoOther(HWND box, DWORD processId, std::chrono::milliseconds quiet);

}  // namespace korvel::e2e
