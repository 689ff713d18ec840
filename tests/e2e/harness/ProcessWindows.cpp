/*
 * Finds the windows a process shows and waits for them to come or go. The message box and popup
 * menu lookups filter one list of visible top-level windows, taken afresh on each call, so the
 * waits can poll them for changes.
 */
#include "harness/ProcessWindows.h"

#include <string>

#include "harness/Harness.h"
#include "harness/Workspace.h"

namespace korvel::e2e {
namespace {

struct Search {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK collectVisible(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search.processId && IsWindowVisible(window)) search.found.push_back(window);
    // TRUE keeps the enumeration going, so that all windows of the process are collected and not
    // just the first.
    return TRUE;
}

// A dialog with a message box's text control; the program's own dialogs have none.
bool isMessageBox(HWND window) {
    wchar_t className[16];
    return GetClassNameW(window, className, 16) && lstrcmpW(className, L"#32770") == 0 &&
           GetDlgItem(window, 0xFFFF) != nullptr;
}

}  // namespace

std::vector<HWND> visibleTopLevelWindows(DWORD processId) {
    Search search{processId, {}};
    // EnumWindows returns only after its last callback, so the callback can fill this local
    // through its address.
    EnumWindows(collectVisible, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

::testing::AssertionResult endsUnseen(const KorvelProcess& start) {
    bool showedAWindow = false;
    const bool ended = waitUntil([&] {
        // Windows are looked for on every poll and the flag is never cleared, so one that has
        // closed again before the process ends still counts.
        showedAWindow |= !visibleTopLevelWindows(start.id()).empty();
        return start.hasEnded();
    });
    if (!ended) return ::testing::AssertionFailure() << "the start did not end";
    if (start.exitCode() != 0) return ::testing::AssertionFailure() << "the start ended with " << start.exitCode();
    if (showedAWindow) return ::testing::AssertionFailure() << "the start showed a window";
    return ::testing::AssertionSuccess();
}

HWND shownMessageBox(DWORD processId) {
    for (HWND window : visibleTopLevelWindows(processId)) {
        if (isMessageBox(window)) return window;
    }
    return nullptr;
}

HWND shownPopupMenu(DWORD processId) {
    for (HWND window : visibleTopLevelWindows(processId)) {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (std::wstring(className) == L"#32768") return window;
    }
    return nullptr;
}

bool closeAndSeeNoOther(HWND box, DWORD processId, std::chrono::milliseconds quiet) {
    closeMessageBox(box);
    // The answered box must be gone first, or the search below would find it and take it for
    // another one.
    if (!waitUntil([&] { return !IsWindow(box); })) return false;
    // Here running into the timeout is the good result: no box appeared during the quiet time.
    return !waitUntil([&] { return shownMessageBox(processId) != nullptr; }, quiet);
}

}  // namespace korvel::e2e
