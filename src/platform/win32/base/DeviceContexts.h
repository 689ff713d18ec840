#pragma once

#include <windows.h>

namespace korvel::win32 {

// The device context of a window's client area, or of the screen for no window.
class WindowDeviceContext {
public:
    explicit WindowDeviceContext(HWND window = nullptr) : window_(window), context_(::GetDC(window)) {}
    ~WindowDeviceContext() {
        if (context_) ::ReleaseDC(window_, context_);
    }
    WindowDeviceContext(const WindowDeviceContext&) = delete;
    WindowDeviceContext& operator=(const WindowDeviceContext&) = delete;
    HDC get() const { return context_; }

private:
    HWND window_;
    HDC context_;
};

// The device context of one WM_PAINT, between BeginPaint and EndPaint.
class PaintDeviceContext {
public:
    explicit PaintDeviceContext(HWND window) : window_(window), context_(::BeginPaint(window, &paint_)) {}
    ~PaintDeviceContext() { ::EndPaint(window_, &paint_); }
    PaintDeviceContext(const PaintDeviceContext&) = delete;
    PaintDeviceContext& operator=(const PaintDeviceContext&) = delete;
    HDC get() const { return context_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC context_;
};

// An object selected into a device context; the one it replaced goes back at the end.
class SelectedObject {
public:
    SelectedObject(HDC context, HGDIOBJ object) : context_(context), previous_(::SelectObject(context, object)) {}
    ~SelectedObject() { ::SelectObject(context_, previous_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC context_;
    HGDIOBJ previous_;
};

}  // namespace korvel::win32
