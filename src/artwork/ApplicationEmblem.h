#pragma once

#include "artwork/Canvas.h"

namespace korvel::artwork {

// The program's emblem: a red ball with a white play triangle, compile and play in one mark.
void drawApplicationEmblem(Canvas& canvas);

}  // namespace korvel::artwork
