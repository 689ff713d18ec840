/*
 * Paints shapes and pictures from their model each time the window needs it, so a change shows
 * only after the window is invalidated. Both begin by filling the area with the button face
 * colour, then draw on top of it. The brushes come from the window's cache and are not deleted
 * here.
 */
#include "platform/win32/view/DrawnControls.h"

#include "platform/win32/base/DeviceContexts.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

void DrawnControl::registerClasses(HINSTANCE instance) {
    for (const wchar_t* name : {shapeClassName, pictureClassName}) registerWindowClass(instance, name);
}

void DrawnControl::paint(HDC dc, const RECT& area) {
    if (control_.kind() == ui::ControlKind::Shape) {
        paintShape(dc, area);
    } else {
        paintPicture(dc, area);
    }
}

void DrawnControl::paintShape(HDC dc, const RECT& area) {
    const COLORREF fill = resolveColour(control_.fillColour());
    const COLORREF border = resolveColour(control_.foreColour());
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    HBRUSH brush = control_.fillStyle() == ui::FillStyle::Solid ? cache_.solidBrush(fill) : cache_.hatchBrush(fill);
    // A hatch brush fills the gaps between its lines with the background colour unless the mode is
    // transparent; this way the button face filled above shows through.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &area, brush);
    SetBkMode(dc, oldMode);
    FrameRect(dc, &area, cache_.solidBrush(border));
}

void DrawnControl::paintPicture(HDC dc, const RECT& area) {
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    if (!icon_) return;
    int size = 0;
    const IconBitmaps bitmaps = iconBitmaps(icon_);
    // A monochrome icon has no colour bitmap, and its mask is twice as high as the icon, so only
    // the width is read. If it stays 0, DrawIconEx uses the icon's actual size.
    if (const HGDIOBJ bitmap = bitmaps.colour ? bitmaps.colour.get() : bitmaps.mask.get()) {
        BITMAP description{};
        GetObjectW(bitmap, sizeof description, &description);
        size = description.bmWidth;
    }
    // Pictures keep their own size, at the top-left corner as the designer placed them.
    DrawIconEx(dc, area.left, area.top, icon_, size, size, 0, nullptr, DI_NORMAL);
}

}  // namespace korvel::win32
