#pragma once

#include "platform/win32/artwork/Sketch.h"

namespace korvel::win32 {

// The program's emblem: a red ball with a white play triangle, compile and play in one mark.
void drawApplicationEmblem(const Sketch& sketch);

}  // namespace korvel::win32
