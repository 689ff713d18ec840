/*
 * Reads an icon's colour bitmap into memory: the bitmap's own dimensions size the buffer, then
 * GetDIBits converts the pixels to 32 bits. An icon without a colour bitmap, or a failed call,
 * gives an empty result of width 0.
 */
#include "IconPixels.h"

#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32::testing {

IconPixels readIconPixels(HICON icon) {
    const IconBitmaps bitmaps = iconBitmaps(icon);
    const UniqueGdiObject& colour = bitmaps.colour;
    BITMAP bitmap{};
    if (!colour || !::GetObjectW(colour.get(), sizeof(bitmap), &bitmap)) return {};

    IconPixels pixels;
    pixels.width = bitmap.bmWidth;
    pixels.height = bitmap.bmHeight;
    pixels.argb.resize(static_cast<size_t>(pixels.width) * pixels.height);
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(request.bmiHeader);
    request.bmiHeader.biWidth = pixels.width;
    // Negative asks for the top row first, the order in which IconPixels::at finds a pixel at y *
    // width + x.
    request.bmiHeader.biHeight = -pixels.height;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    const UniqueDeviceContext context(::CreateCompatibleDC(nullptr));
    if (!::GetDIBits(context.get(), static_cast<HBITMAP>(colour.get()), 0, pixels.height, pixels.argb.data(),
                     &request, DIB_RGB_COLORS)) {
        return {};
    }
    return pixels;
}

}  // namespace korvel::win32::testing
