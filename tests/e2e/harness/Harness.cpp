/*
 * Starts Korvel.exe, finds its windows and controls by automation name, and waits for what another
 * process does by polling. waitUntil underlies the waits for windows, controls and screenshot
 * files. A KorvelProcess holds the process handle for waiting and ending, and the process id, by
 * which the search for top-level windows passes over those of other programs. A WindowSearch
 * carries the wanted name into the enumeration callbacks and the window found back out.
 */
#include "harness/Harness.h"

#include <thread>
#include <vector>

#include "harness/Environment.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/view/Automation.h"

namespace korvel::e2e {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        // The condition is tried before the clock is read, so it runs at least once even with a
        // timeout of 0. A slow condition is not interrupted and can outlast the timeout.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

KorvelProcess::KorvelProcess(const std::wstring& workingFolder, const std::wstring& arguments) {
    // Quoted, as a space in the path would otherwise end the program's name there.
    std::wstring commandLine = L"\"" + besideThisProgram(L"Korvel.exe") + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer. When the
    // start fails, process_ stays empty and processId_ 0, and the destructor has nothing to end.
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup, &started)) {
        process_.reset(started.hProcess);
        const win32::UniqueHandle thread(started.hThread);
        processId_ = started.dwProcessId;
    }
}

KorvelProcess::~KorvelProcess() {
    // A process that has ended by itself keeps its own exit code. After TerminateProcess the wait
    // is needed because the call returns before the process is gone, and the next test should not
    // meet its windows.
    if (process_ && !hasEnded()) {
        TerminateProcess(process_.get(), 1);
        WaitForSingleObject(process_.get(), 5000);
    }
}

bool KorvelProcess::hasEnded(std::chrono::milliseconds wait) const {
    // A wait of 0 asks for the state at this moment. A timeout and a failed wait both give false.
    return WaitForSingleObject(process_.get(), static_cast<DWORD>(wait.count())) == WAIT_OBJECT_0;
}

DWORD KorvelProcess::exitCode() const {
    // A process that still runs reports STILL_ACTIVE too, so the code means something only once
    // hasEnded has returned true.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

namespace {

struct WindowSearch {
    DWORD processId;
    std::string name;
    HWND found = nullptr;
};

BOOL CALLBACK matchTopLevel(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<WindowSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search.processId && win32::automationName(window) == search.name) {
        search.found = window;
        // FALSE stops the enumeration, so the first match is the one kept.
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK matchChild(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<WindowSearch*>(data);
    if (win32::automationName(window) == search.name) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND KorvelProcess::window(const std::string& name) const {
    WindowSearch search{processId_, name};
    EnumWindows(matchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND KorvelProcess::waitForVisibleWindow(const std::string& name) const {
    HWND found = nullptr;
    waitUntil([&] {
        found = window(name);
        return found && IsWindowVisible(found);
    });
    // Shown and painted. Wine's WaitForInputIdle returns before the work put off until the first
    // frame (late controls, drop targets) is done: what looks for that work waits for it itself.
    if (found) WaitForInputIdle(process_.get(), 5000);
    return found;
}

HWND findControl(HWND window, const std::string& name) {
    // matchChild compares names alone, so the process id stays 0.
    WindowSearch search{0, name};
    // The controls that a window's first frame does not show are made right after that frame.
    waitUntil(
        [&] {
            // EnumChildWindows visits nested controls as well, not just direct children. The
            // search also stops when the window itself is gone, instead of using up the 5 seconds.
            EnumChildWindows(window, matchChild, reinterpret_cast<LPARAM>(&search));
            return search.found || !IsWindow(window);
        },
        std::chrono::milliseconds(5000));
    return search.found;
}

void setWindowText(HWND window, const std::string& text) {
    // Sent rather than posted: the wide text is a temporary, which lives just until this call
    // returns.
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(win32::toWide(text).c_str()));
}

RECT placeInParent(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    // The rectangle is passed as two points, so both corners move from screen to parent client
    // coordinates.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void saveScreenshot(HWND window, const std::string& name) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    Sleep(300);  // let the other process finish painting
    RECT area;
    GetWindowRect(window, &area);
    saveScreenshot(area, name);
}

void saveScreenshot(const RECT& area, const std::string& name) {
    // Wine draws each window into a surface of its own, so the screen DC does not show other
    // processes' windows; the X server does. ImageMagick's import reads it.
    const std::wstring folder = environmentVariable(L"KORVEL_SCREENSHOTS");
    if (folder.empty()) return;
    std::wstring unixFolder = folder;
    // Cuts the drive off, which takes it to stand for the Unix root: Z:\tmp\shots becomes
    // /tmp/shots.
    if (unixFolder.size() > 2 && unixFolder[1] == L':') unixFolder.erase(0, 2);
    for (wchar_t& character : unixFolder) {
        if (character == L'\\') character = L'/';
    }
    const std::wstring windowsPath = folder + L"\\" + win32::toWide(name) + L".png";
    // An old picture of the same name would have a steady size and end the wait below before the
    // new one is written.
    DeleteFileW(windowsPath.c_str());
    // The crop is width x height + left + top: an area from (10, 20) to (110, 70) gives
    // 100x50+10+20.
    std::wstring command = L"/usr/bin/import -window root -crop " + std::to_wstring(area.right - area.left) + L"x" +
                           std::to_wstring(area.bottom - area.top) + L"+" + std::to_wstring(area.left) + L"+" +
                           std::to_wstring(area.top) + L" +repage " + unixFolder + L"/" + win32::toWide(name) +
                           L".png";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return;
    }
    // A Unix program gives no process handle back: wait for its file to stop growing.
    LONGLONG lastSize = -1;
    waitUntil([&] {
        WIN32_FILE_ATTRIBUTE_DATA attributes;
        if (!GetFileAttributesExW(windowsPath.c_str(), GetFileExInfoStandard, &attributes)) return false;
        const LONGLONG size = (static_cast<LONGLONG>(attributes.nFileSizeHigh) << 32) | attributes.nFileSizeLow;
        // Takes two readings in a row of the same size above 0: the sizes 0, 4096, 9000, 9000
        // settle at the fourth. An empty file, just created, does not count.
        const bool settled = size > 0 && size == lastSize;
        lastSize = size;
        Sleep(200);
        return settled;
    });
}

}  // namespace korvel::e2e
