#pragma once

#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32::testing {

inline void deleteDeviceContext(HDC context) { ::DeleteDC(context); }
// A memory device context from CreateCompatibleDC.
using UniqueDeviceContext = UniqueResource<HDC, deleteDeviceContext>;

}  // namespace korvel::win32::testing
