/*
 * Starts GDI+ on construction and shuts it down on destruction; a token_ of 0 marks a failed
 * start, which gets no shutdown.
 */
#include "harness/GdiplusSession.h"

#include "harness/GdiplusHeaders.h"

namespace korvel::e2e {

GdiplusSession::GdiplusSession() {
    const Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
}

GdiplusSession::~GdiplusSession() {
    if (token_ != 0) Gdiplus::GdiplusShutdown(token_);
}

}  // namespace korvel::e2e
