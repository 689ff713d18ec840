#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace korvel::app {

using WindowHandle = std::uintptr_t;  // 0: none

// What start-up needs of the platform to find a running instance and hand it the request.
class HandOffPlatform {
public:
    virtual ~HandOffPlatform() = default;
    // Takes the running instance's flag when no other process holds it, and holds it until this
    // instance closes: true when another one does. Asked again, it checks again.
    virtual bool anotherInstanceRunning() = 0;
    // The title of this process's application window, which the window is made with.
    virtual std::string applicationTitle() const = 0;
    virtual void setApplicationTitle(const std::string& title) = 0;
    virtual WindowHandle findWindow(const std::string& className, const std::string& title) = 0;
    // Lets the instance that owns `applicationWindow` bring its own window to the front, which
    // it does on receiving the key: cheaper there than here, where nothing of the display is set up.
    virtual void allowToComeToFront(WindowHandle applicationWindow) = 0;
    // Delivers one key press to the instance that owns `applicationWindow` and waits until that
    // instance has handled it; false when it did not answer (it was closing, or hung).
    virtual bool sendKeyAndWait(WindowHandle applicationWindow, int keyCode) = 0;
    // The same for the path of a file to open there instead of the key.
    virtual bool sendPathAndWait(WindowHandle applicationWindow, const std::string& path) = 0;
    virtual void endProcess() = 0;
    virtual void pause(std::chrono::milliseconds duration) = 0;
};

}  // namespace korvel::app
