#include "platform/win32/artwork/PictureIcons.h"

namespace korvel::win32 {
namespace {

// As res/Artwork.rc numbers them.
constexpr int applicationIconResource = 1;
constexpr int firstPictureResource = 100;

}  // namespace

HICON PictureIcons::kept(int resource, int pixelSize) {
    UniqueIcon& icon = icons_[{resource, pixelSize}];
    // The resource holds every size that 96 to 192 DPI ask for; another is scaled from the
    // nearest one.
    if (!icon && pixelSize > 0) {
        icon.reset(static_cast<HICON>(
            ::LoadImageW(program_, MAKEINTRESOURCEW(resource), IMAGE_ICON, pixelSize, pixelSize, LR_DEFAULTCOLOR)));
    }
    return icon.get();
}

HICON PictureIcons::picture(ui::Picture picture, int pixelSize) {
    if (picture == ui::Picture::None) return nullptr;
    return kept(firstPictureResource + static_cast<int>(picture), pixelSize);
}

HICON PictureIcons::windowIcon(int pixelSize) { return kept(applicationIconResource, pixelSize); }

}  // namespace korvel::win32
