#pragma once

#include <windows.h>

#include "platform/win32/base/WindowClass.h"

namespace korvel::win32 {

// A window of this program that paints every pixel of itself: no background erase, so nothing
// flickers.
class PaintedWindow : public MessageHandler {
protected:
    virtual void paint(HDC dc, const RECT& area) = 0;
    // Every message but painting and erasing.
    virtual LRESULT otherMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return DefWindowProcW(window, message, wParam, lParam);
    }

private:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) final;
};

}  // namespace korvel::win32
