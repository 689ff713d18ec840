#pragma once

#include <windows.h>

namespace korvel::e2e {

// Keeps GDI+ started while it lives; sessions nest, GDI+ counts them.
class GdiplusSession {
public:
    GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    ~GdiplusSession();

    explicit operator bool() const { return token_ != 0; }

private:
    ULONG_PTR token_ = 0;
};

}  // namespace korvel::e2e
