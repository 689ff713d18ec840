#pragma once

#include <windows.h>

#include <functional>

namespace korvel::win32 {

// The C++ side of one window of a class of this program: the window procedure that every such
// class shares hands it each message, from WM_NCCREATE to WM_NCDESTROY.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// What CreateWindowEx takes as its creation parameter to tie the new window to `handler`; made
// here so that the pointer is always the MessageHandler part of the object.
inline void* creationParameter(MessageHandler& handler) { return &handler; }

// Runs `call` on the window's thread once the message now being handled has returned, such as an
// OLE drop whose source waits for it. A call still queued when the window goes is dropped.
// `window` is one of this program's classes.
void runAfterThisMessage(HWND window, std::function<void()> call);

// Registers a window class of this program; `cursor`, `background` and `style` as for WNDCLASS.
void registerWindowClass(HINSTANCE instance, const wchar_t* name, const wchar_t* cursor = IDC_ARROW,
                         HBRUSH background = nullptr, UINT style = 0);

}  // namespace korvel::win32
