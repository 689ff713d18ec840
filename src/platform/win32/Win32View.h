#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "model/Window.h"
#include "platform/win32/NativeWindow.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// Makes the native side of every model window, owned by the hidden application window so that
// the program's windows stay directly above it in the Z-order. Ends the message loop when the
// last window has closed.
class Win32View : public ui::WindowHost {
public:
    Win32View(HINSTANCE instance, HWND applicationWindow);

    void attach(ui::Window& window) override;

    HINSTANCE instance() const { return instance_; }
    HWND applicationWindow() const { return applicationWindow_; }
    HICON windowIcon(int pixelSize) { return pictures_.windowIcon(pixelSize); }
    PictureIcons& pictures() { return pictures_; }
    void windowDestroyed(NativeWindow& window);

    // The model window of a top-level window of this program, or nullptr.
    ui::Window* modelWindow(HWND window) const;
    // Key preview: the active window sees every key press before its focused control does.
    void previewKey(const MSG& message);
    // A key press that a second start handed over: it reaches the program's active window.
    void receiveHandedOverKey(int keyCode);

private:
    HINSTANCE instance_;
    HWND applicationWindow_;
    // Before the windows, which show the pictures, so that it outlives them.
    PictureIcons pictures_;
    std::vector<std::unique_ptr<NativeWindow>> windows_;
    int openWindows_ = 0;
};

// The modifier state of the current key event (1 Shift, 2 Ctrl, 4 Alt).
int currentShiftState();

}  // namespace korvel::win32
