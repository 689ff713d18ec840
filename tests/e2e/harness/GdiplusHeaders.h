#pragma once

// GDI+ needs the COM stream declarations that WIN32_LEAN_AND_MEAN leaves out, and the Windows
// SDK's GDI+ headers call min and max, which NOMINMAX takes away.
#include <windows.h>
#include <objidl.h>

#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus

#include <gdiplus.h>
