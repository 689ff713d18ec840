/*
 * Turns a square of 32-bit pixels, alpha in the top byte, into a Windows icon. A colour bitmap and
 * a one-bit mask are built from the same pixels, and failure of either gives an empty icon.
 * CreateIconIndirect copies both bitmaps, so they are freed here on return.
 */
#include "platform/win32/artwork/PixelIcon.h"

#include <cstring>

namespace korvel::win32 {
namespace {

UniqueGdiObject makeColourBitmap(int size, const std::vector<std::uint32_t>& pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueGdiObject bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // 32-bit rows have no padding, so one copy fills them all; pixels must hold exactly size *
    // size values.
    if (bitmap) std::memcpy(bits, pixels.data(), pixels.size() * sizeof(pixels[0]));
    return bitmap;
}

// Only drawn where alpha blending is unavailable; there, a pixel is either shown or not.
UniqueGdiObject makeMaskBitmap(int size, const std::vector<std::uint32_t>& pixels) {
    // For size 20 this is 35 / 16 * 2 = 4 bytes, though 20 bits fill only two and a half.
    const int rowBytes = (size + 15) / 16 * 2;  // monochrome rows are word-aligned
    std::vector<BYTE> bits(static_cast<size_t>(rowBytes) * size, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if ((pixels[static_cast<size_t>(y) * size + x] >> 24) == 0) {
                // A set bit means transparent, and the leftmost pixel is the highest bit: x = 10
                // sets 0x20 in byte 1.
                bits[static_cast<size_t>(y) * rowBytes + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
            }
        }
    }
    return UniqueGdiObject(::CreateBitmap(size, size, 1, 1, bits.data()));
}

}  // namespace

UniqueIcon iconFromPixels(int size, const std::vector<std::uint32_t>& pixels) {
    const UniqueGdiObject colour = makeColourBitmap(size, pixels);
    const UniqueGdiObject mask = makeMaskBitmap(size, pixels);
    if (!colour || !mask) return UniqueIcon();
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = static_cast<HBITMAP>(mask.get());
    info.hbmColor = static_cast<HBITMAP>(colour.get());
    return UniqueIcon(::CreateIconIndirect(&info));
}

}  // namespace korvel::win32
