#pragma once

#include "artwork/Canvas.h"
#include "model/Picture.h"

namespace korvel::artwork {

// Draws `picture` over the whole canvas; nothing for None.
void drawPicture(Canvas& canvas, ui::Picture picture);

}  // namespace korvel::artwork
