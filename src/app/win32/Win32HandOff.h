#pragma once

#include <string>

#include "app/HandOffPlatform.h"
#include "platform/win32/base/StartupTimes.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// Single-instance detection and the hand-off to a running instance, on user32 and a named mutex.
// It runs before this process has an application window: the title it settles on is the one
// that window is then made with.
class Win32HandOff : public app::HandOffPlatform {
public:
    Win32HandOff(std::string applicationTitle, StartupTimes& startupTimes);

    bool anotherInstanceRunning() override;
    std::string applicationTitle() const override;
    void setApplicationTitle(const std::string& title) override;
    app::WindowHandle findWindow(const std::string& className, const std::string& title) override;
    void allowToComeToFront(app::WindowHandle applicationWindow) override;
    bool sendKeyAndWait(app::WindowHandle applicationWindow, int keyCode) override;
    bool sendPathAndWait(app::WindowHandle applicationWindow, const std::string& path) override;
    void endProcess() override;
    void pause(std::chrono::milliseconds duration) override;

    // This instance is closing: a start from now on is a first instance, not one to hand over.
    void giveUpInstanceFlag();

private:
    std::string applicationTitle_;
    StartupTimes& startupTimes_;
    UniqueHandle instanceMutex_;
    bool holdsInstanceFlag_ = false;
};

}  // namespace korvel::win32
