#pragma once

#include <windows.h>

#include <memory>
#include <thread>

#include "platform/FolderWatcher.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// Waits for the folders' change notifications (overlapped ReadDirectoryChangesW) on a thread of
// its own, which hands each changed path to the program's thread through `window`, one of this
// program's window classes.
class Win32FolderWatcher : public platform::FolderWatcher {
public:
    explicit Win32FolderWatcher(HWND window);
    ~Win32FolderWatcher() override;
    Win32FolderWatcher(const Win32FolderWatcher&) = delete;
    Win32FolderWatcher& operator=(const Win32FolderWatcher&) = delete;

    void watch(const std::vector<std::string>& folders, Changed changed) override;

private:
    void stop();

    HWND window_;
    // Replaced at each watch, so that a path still on its way from the folders before is dropped.
    std::shared_ptr<Changed> changed_;
    UniqueHandle stopEvent_;
    std::thread thread_;
};

}  // namespace korvel::win32
