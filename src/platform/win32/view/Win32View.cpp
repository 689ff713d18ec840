/*
 * Owns the native windows and answers questions about them: which model belongs to a handle, where
 * controls lie on the screen, which window takes a key. Windows join through attach and leave
 * through windowDestroyed, which frees them later but counts them out at once. Work put off during
 * startup waits in a queue that the first call of idle empties.
 */
#include "platform/win32/view/Win32View.h"

#include "model/Keys.h"
#include "platform/win32/screen/Dpi.h"
#include "platform/win32/textview/OutputTextView.h"
#include "platform/win32/view/ApplicationWindow.h"
#include "platform/win32/view/ColorfulControl.h"
#include "platform/win32/view/DrawnControls.h"
#include "platform/win32/view/NativeKinds.h"

namespace korvel::win32 {

int currentShiftState() {
    // GetKeyState is negative while a key is down, as of the message being handled rather than
    // this instant. Shift and Ctrl together give 1 | 2 = 3.
    return (GetKeyState(VK_SHIFT) < 0 ? ui::shiftMask : 0) | (GetKeyState(VK_CONTROL) < 0 ? ui::ctrlMask : 0) |
           (GetKeyState(VK_MENU) < 0 ? ui::altMask : 0);
}

Win32View::Win32View(HINSTANCE instance, HWND applicationWindow, PictureIcons& pictures, StartupTimes* startupTimes)
    : instance_(instance), applicationWindow_(applicationWindow), startupTimes_(startupTimes), pictures_(pictures) {
    // Window classes must be registered before a window of theirs is created, so this comes before
    // attach can be called.
    NativeWindow::registerClass(instance);
    DrawnControl::registerClasses(instance);
    ColorfulControl::registerClass(instance);
    OutputTextView::registerClass(instance);
}

// An icon of 16 pixels at 96 DPI is asked for as 24 at 144 DPI.
HICON Win32View::windowIcon(int pixelsAt96Dpi) {
    // As the system sizes the icons it shows, scaled to the system DPI the program is aware of.
    return pictures_.windowIcon(MulDiv(pixelsAt96Dpi, screenDpi(), 96));
}

void Win32View::attach(ui::Window& window) {
    windows_.push_back(std::make_unique<NativeWindow>(*this, window));
    ++openWindows_;
}

void Win32View::afterFirstFrame(std::function<void()> work, const NativeWindow* window) {
    if (firstFrameShown_) {
        work();
    } else {
        // The window pointer serves only as a tag, by which windowDestroyed finds the work to
        // drop.
        afterFirstFrame_.emplace_back(window, std::move(work));
    }
}

void Win32View::idle() {
    if (firstFrameShown_) return;
    // Set before the queue runs: work that itself calls afterFirstFrame then runs at once instead
    // of joining a queue that is not run again.
    firstFrameShown_ = true;
    markStartup("all painted");
    // In the order given: OLE first, then the drop targets that need it.
    const auto queued = std::exchange(afterFirstFrame_, {});
    for (const auto& [window, work] : queued) work();
    markStartup("work put off until then");
}

void Win32View::windowDestroyed(NativeWindow& window) {
    std::erase_if(afterFirstFrame_, [&window](const auto& work) { return work.first == &window; });
    // The close may be handled inside that window's own procedure: release it once that returns.
    runAfterThisMessage(applicationWindow_, [this, &window] {
        std::erase_if(windows_, [&window](const auto& native) { return native.get() == &window; });
    });
    // Counted apart from windows_, which still holds the closing window until the deferred
    // release.
    if (--openWindows_ == 0) PostQuitMessage(0);
}

NativeWindow* Win32View::nativeWindow(HWND window) const {
    for (const auto& native : windows_) {
        // A window without a handle must not match a null `window`, which GetAncestor or
        // GetForegroundWindow may have given.
        if (native->handle() && native->handle() == window) return native.get();
    }
    return nullptr;
}

std::optional<ui::Rect> Win32View::screenPlace(const std::vector<const ui::Control*>& controls) const {
    RECT covered{};
    for (const ui::Control* control : controls) {
        for (const auto& native : windows_) {
            if (native->model() != &control->owner()) continue;
            HWND handle = native->controlHandle(*control);
            RECT place;
            if (!handle || !IsWindowVisible(handle) || !GetWindowRect(handle, &place)) continue;
            // UnionRect ignores an empty rectangle, so the first place found replaces the zero
            // start. Places 10,10 to 50,30 and 60,10 to 90,40 together cover 10,10 to 90,40,
            // returned as width 80 and height 30.
            UnionRect(&covered, &covered, &place);
        }
    }
    if (IsRectEmpty(&covered)) return std::nullopt;
    return ui::Rect{covered.left, covered.top, covered.right - covered.left, covered.bottom - covered.top};
}

ui::Window* Win32View::modelWindow(HWND window) const {
    const NativeWindow* native = nativeWindow(window);
    return native ? native->model() : nullptr;
}

bool Win32View::previewKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    // The message names the focused control, while windows_ is searched by top-level handle.
    NativeWindow* native = nativeWindow(GetAncestor(message.hwnd, GA_ROOT));
    if (!native || !native->model()) return false;
    const int shift = currentShiftState();
    // Keys pressed with Alt arrive as WM_SYSKEYDOWN and are not offered here; they go straight to
    // the model's keyDown.
    if (message.message == WM_KEYDOWN && native->takeWindowKey(message.wParam, shift)) return true;
    native->model()->keyDown(static_cast<int>(message.wParam), shift);
    return false;
}

ui::Window* Win32View::comeToFront() {
    // The start that handed over allowed this process to take the foreground.
    if (HWND front = windowToActivate(applicationWindow_)) {
        // Restores the window if it is minimized, which SetForegroundWindow alone does not do.
        OpenIcon(front);
        SetForegroundWindow(front);
    }
    HWND target = GetForegroundWindow();
    // The foreground window may be a message box or belong to another program; then a visible
    // window of this process is looked for instead.
    if (!modelWindow(target)) target = visibleWindowAboveOfSameProcess(applicationWindow_);
    // A window that a modal message box has disabled takes no keys: a real press would go to the box.
    ui::Window* window = modelWindow(target);
    return window && IsWindowEnabled(target) ? window : nullptr;
}

void Win32View::receiveHandedOverKey(int keyCode) {
    // Only the key code is handed over, so the key counts as pressed without modifiers.
    if (ui::Window* window = comeToFront()) window->keyDown(keyCode, 0);
}

}  // namespace korvel::win32
