#pragma once

#include "platform/win32/artwork/GdiplusHeaders.h"
#include "platform/win32/base/UniqueHandle.h"

#include <cstdint>
#include <vector>

namespace korvel::win32 {

// A square, fully transparent surface that GDI+ draws on and that becomes an icon. It is drawn
// at several times the icon's size and shrunk, which anti-aliases every edge the same way on
// every GDI+ (Wine's draws aliased edges even when asked to smooth them).
class IconCanvas {
public:
    explicit IconCanvas(int pixelSize);

    Gdiplus::Graphics& graphics() { return graphics_; }
    // How many drawing pixels make one icon pixel, along each side.
    int oversampling() const { return oversampling_; }
    UniqueIcon toIcon();

private:
    int pixelSize_;
    int oversampling_;
    std::vector<std::uint32_t> pixels_;  // ARGB, straight alpha, top row first
    Gdiplus::Bitmap bitmap_;
    Gdiplus::Graphics graphics_;
};

}  // namespace korvel::win32
