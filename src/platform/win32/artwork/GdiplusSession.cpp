/*
 * Keeps GDI+ started for the object's lifetime; a zero token marks a failed start, which the
 * destructor must not shut down.
 */
#include "platform/win32/artwork/GdiplusSession.h"

#include "platform/win32/artwork/GdiplusHeaders.h"

namespace korvel::win32 {

GdiplusSession::GdiplusSession() {
    const Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
}

GdiplusSession::~GdiplusSession() {
    if (token_ != 0) Gdiplus::GdiplusShutdown(token_);
}

}  // namespace korvel::win32
