#pragma once

#include "model/Picture.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// A square icon with an alpha channel, drawn at `pixelSize` (20 at 96 DPI); empty for None.
UniqueIcon makePictureIcon(korvel::ui::Picture picture, int pixelSize);

// The application's own icon, drawn at `pixelSize` (16 and 32 are the usual sizes).
UniqueIcon makeWindowIcon(int pixelSize);

}  // namespace korvel::win32
