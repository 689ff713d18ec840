#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/Window.h"
#include "platform/win32/base/StartupTimes.h"
#include "platform/win32/base/UniqueHandle.h"
#include "platform/win32/view/NativeWindow.h"

namespace korvel::win32 {

// Makes the native side of every model window, owned by the hidden application window so that
// the program's windows stay directly above it in the Z-order. Ends the message loop when the
// last window has closed.
class Win32View : public ui::WindowHost {
public:
    Win32View(HINSTANCE instance, HWND applicationWindow, PictureIcons& pictures, StartupTimes* startupTimes = nullptr);

    void attach(ui::Window& window) override;

    HINSTANCE instance() const { return instance_; }
    HWND applicationWindow() const { return applicationWindow_; }
    // The program's icon at `pixelsAt96Dpi` scaled to the screen's DPI.
    HICON windowIcon(int pixelsAt96Dpi);
    PictureIcons& pictures() { return pictures_; }
    void windowDestroyed(NativeWindow& window);
    void markStartup(const char* reached) {
        if (startupTimes_) startupTimes_->mark(reached);
    }
    // Work that the first frame does without: run by the message loop once nothing is left to
    // handle or paint, unless the window it belongs to (if any) has gone by then; once that has
    // happened, at once.
    void afterFirstFrame(std::function<void()> work, const NativeWindow* window = nullptr);
    // The message loop has nothing left to handle or paint.
    void idle();
    bool firstFrameShown() const { return firstFrameShown_; }

    // The model window of a top-level window of this program, or nullptr.
    ui::Window* modelWindow(HWND window) const;
    // The screen pixels that the shown ones of `controls` (of any windows) cover together, or
    // nothing when none is shown.
    std::optional<ui::Rect> screenPlace(const std::vector<const ui::Control*>& controls) const;
    // Key preview: the active window sees every key press before its focused control does; true
    // when one of its controls took the key for the whole window, so that no control sees it.
    bool previewKey(const MSG& message);
    // A key press that a second start handed over: it reaches the program's active window.
    void receiveHandedOverKey(int keyCode);
    // Puts the program's window in front, as a second start asks: the window that takes the
    // request, or nullptr when a modal message box keeps it from taking any.
    ui::Window* comeToFront();

private:
    NativeWindow* nativeWindow(HWND window) const;

    HINSTANCE instance_;
    HWND applicationWindow_;
    StartupTimes* startupTimes_;
    PictureIcons& pictures_;  // outlives the windows, which show the pictures
    std::vector<std::unique_ptr<NativeWindow>> windows_;
    std::vector<std::pair<const NativeWindow*, std::function<void()>>> afterFirstFrame_;
    bool firstFrameShown_ = false;
    int openWindows_ = 0;
};

// The sizes of the windows' icons in the caption and the task switcher at 96 DPI.
inline constexpr int smallWindowIconPixels = 16;
inline constexpr int bigWindowIconPixels = 32;

// The modifier state of the current key event (1 Shift, 2 Ctrl, 4 Alt).
int currentShiftState();

}  // namespace korvel::win32
