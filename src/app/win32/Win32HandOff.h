#pragma once

#include "app/HandOffPlatform.h"
#include "platform/win32/ApplicationWindow.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// Single-instance detection and the hand-off to a running instance, on user32 and a named mutex.
class Win32HandOff : public app::HandOffPlatform {
public:
    explicit Win32HandOff(ApplicationWindow& applicationWindow);

    bool anotherInstanceRunning() override;
    std::string applicationTitle() const override;
    void setApplicationTitle(const std::string& title) override;
    app::WindowHandle findWindow(const std::string& className, const std::string& title) override;
    app::WindowHandle windowAbove(app::WindowHandle window) override;
    void openIcon(app::WindowHandle window) override;
    void setForegroundWindow(app::WindowHandle window) override;
    void sendKeyAndWait(app::WindowHandle applicationWindow, int keyCode) override;
    void endProcess() override;

private:
    ApplicationWindow& applicationWindow_;
    UniqueHandle instanceMutex_;
};

}  // namespace korvel::win32
