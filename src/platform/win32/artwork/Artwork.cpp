/*
 * Draws an icon at the exact size asked for: a drawing function paints a canvas, whose pixels then
 * become the icon. Picture::None, or a size of zero or less, gives an empty icon before a canvas
 * is made.
 */
#include "platform/win32/artwork/Artwork.h"

#include "artwork/ApplicationEmblem.h"
#include "artwork/Pictures.h"
#include "platform/win32/artwork/PixelIcon.h"

namespace korvel::win32 {
namespace {

template <typename Draw>
UniqueIcon drawIcon(int pixelSize, Draw draw) {
    if (pixelSize <= 0) return UniqueIcon();
    artwork::Canvas canvas(pixelSize);
    draw(canvas);
    return iconFromPixels(pixelSize, canvas.pixels());
}

}  // namespace

UniqueIcon makePictureIcon(ui::Picture picture, int pixelSize) {
    if (picture == ui::Picture::None) return UniqueIcon();
    return drawIcon(pixelSize, [picture](artwork::Canvas& canvas) { artwork::drawPicture(canvas, picture); });
}

UniqueIcon makeWindowIcon(int pixelSize) { return drawIcon(pixelSize, artwork::drawApplicationEmblem); }

}  // namespace korvel::win32
