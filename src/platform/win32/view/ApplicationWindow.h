#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

#include "platform/win32/base/WindowClass.h"

namespace korvel::win32 {

// The process's hidden top-level application window: a second start finds the running instance
// by its class and text, and hands the request to it through the message below.
class ApplicationWindow : private MessageHandler {
public:
    ApplicationWindow(HINSTANCE instance, const std::string& className, const std::string& title);
    ~ApplicationWindow() override;
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND handle() const { return handle_; }
    const std::string& title() const { return title_; }
    // The text a second start looks for; message boxes keep `title` as their caption.
    void setFindableText(const std::string& text);

    // Runs in the running instance when a second start hands over a key press.
    std::function<void(int keyCode)> HandOffKey;
    // Runs in the running instance with the path of a file that a second start handed over, or
    // that `openLater` queued, from the message loop once the hand-off has been answered: a path
    // that comes while the program still starts waits for the loop.
    std::function<void(const std::string& path)> HandOffPath;
    // Queues a path for `HandOffPath` as a handed-over one is.
    void openLater(const std::string& path);
    // Runs when Windows ends the session (log off, shut down, restart): the process ends as soon
    // as this returns, so whatever must be kept is written here.
    std::function<void()> SessionEnding;

    // The message that carries a handed-over key (its virtual key code in wParam), and what the
    // window answers when it took the key.
    static UINT handOffMessage();
    static constexpr LRESULT handOffTaken = 1;

private:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    // A handed-over path's copy-data message: the path is queued and the message answered.
    LRESULT takePath(const COPYDATASTRUCT* data);

    HWND handle_ = nullptr;
    std::string title_;
    std::deque<std::string> pathsToOpen_;
};

// The first visible window above `window` in the Z-order that belongs to the same process, or
// nullptr: the window of that program that a key for it should reach.
HWND visibleWindowAboveOfSameProcess(HWND window);

// The window of the program that `applicationWindow` owns to put in front, as the system does on
// activating the program: the one last active, a modal message box rather than the window it
// disables; when that one has gone or hides, the first visible window above; nullptr when none.
HWND windowToActivate(HWND applicationWindow);

}  // namespace korvel::win32
