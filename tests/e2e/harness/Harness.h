#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/win32/base/UniqueHandle.h"
#include "support/win32/StoredSettings.h"
#include "support/win32/TestPrograms.h"
#include "support/win32/WindowText.h"

namespace korvel::e2e {

using support::besideThisProgram;
using support::clearStoredSettings;
using support::storedSettingsExist;
using support::windowText;

// Polls until `condition` holds; false when it did not within `timeout`.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

// A started Korvel.exe, ended at the latest when the object goes; its current folder is this
// program's unless `workingFolder` names another. `arguments` follow the program's name on its
// command line as they are.
class KorvelProcess {
public:
    explicit KorvelProcess(const std::wstring& workingFolder = {}, const std::wstring& arguments = {});
    ~KorvelProcess();
    KorvelProcess(const KorvelProcess&) = delete;
    KorvelProcess& operator=(const KorvelProcess&) = delete;

    DWORD id() const { return processId_; }
    HANDLE handle() const { return process_.get(); }
    bool hasEnded(std::chrono::milliseconds wait = std::chrono::milliseconds(0)) const;
    DWORD exitCode() const;
    // A top-level window of this process by its automation name, or nullptr.
    HWND window(const std::string& name) const;
    // Waits for the window to exist and be visible, and for Korvel to wait for input.
    HWND waitForVisibleWindow(const std::string& name) const;

private:
    win32::UniqueHandle process_;
    DWORD processId_ = 0;
};

// A control of a window by its automation name, waited for a while; nullptr when it did not come.
HWND findControl(HWND window, const std::string& name);
void setWindowText(HWND window, const std::string& text);
// Client-relative place of a control, in pixels.
RECT placeInParent(HWND control);
// Saves what the screen shows of `window` as a BMP in the screenshot folder (when one is set).
void saveScreenshot(HWND window, const std::string& name);
// The same for an area of the screen, in screen pixels.
void saveScreenshot(const RECT& area, const std::string& name);

}  // namespace korvel::e2e
