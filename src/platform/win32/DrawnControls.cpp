/*
 * Paints shapes and pictures in child windows whose two classes share one window procedure. The
 * creator passes a DrawnControl as the creation parameter, WM_NCCREATE keeps its address in the
 * window's user data, and each WM_PAINT reads the model through it. A changed colour therefore
 * needs only an invalidation, and the DrawnControl has to live as long as its window.
 */
#include "platform/win32/DrawnControls.h"
#include "platform/win32/base/WindowClass.h"

namespace korvel::win32 {
namespace {

void paintShape(HDC dc, const RECT& area, const DrawnControl& drawn) {
    const ui::Control& shape = *drawn.control;
    const COLORREF fill = resolveColour(shape.fillColour());
    const COLORREF border = resolveColour(shape.foreColour());
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    HBRUSH brush = shape.fillStyle() == ui::FillStyle::Solid ? drawn.cache->solidBrush(fill)
                                                             : drawn.cache->hatchBrush(fill);
    // In transparent mode the gaps of a hatch brush keep the button face painted just before; in
    // opaque mode they would take the background colour.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &area, brush);
    SetBkMode(dc, oldMode);
    FrameRect(dc, &area, drawn.cache->solidBrush(border));
}

void paintPicture(HDC dc, const RECT& area, const DrawnControl& drawn) {
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    if (!drawn.icon) return;
    ICONINFO info{};
    // If GetIconInfo fails this stays 0, and DrawIconEx then uses the icon's actual size because
    // DI_DEFAULTSIZE is not given.
    int size = 0;
    if (GetIconInfo(drawn.icon, &info)) {
        BITMAP bitmap{};
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        size = bitmap.bmWidth;
        // GetIconInfo hands out copies of both bitmaps, so without these deletions each paint
        // would leak them.
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    // Pictures keep their own size, at the top-left corner as the designer placed them.
    DrawIconEx(dc, area.left, area.top, drawn.icon, size, size, 0, nullptr, DI_NORMAL);
}

LRESULT CALLBACK drawnControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    const auto* drawn = reinterpret_cast<const DrawnControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_PAINT && drawn) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT area;
        GetClientRect(window, &area);
        if (drawn->control->kind() == ui::ControlKind::Shape) {
            paintShape(dc, area, *drawn);
        } else {
            paintPicture(dc, area, *drawn);
        }
        EndPaint(window, &paint);
        return 0;
    }
    // Both painters cover the whole client area first, so erasing as well would only flicker.
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void registerDrawnControlClasses(HINSTANCE instance) {
    for (const wchar_t* name : {shapeClassName, pictureClassName}) {
        registerWindowClass(instance, name, drawnControlProc);
    }
}

}  // namespace korvel::win32
