#include "platform/win32/artwork/PictureIcons.h"

#include "platform/win32/artwork/Artwork.h"

namespace korvel::win32 {
namespace {

// The key of the window icon, beside the pictures' own.
constexpr int windowIconKey = -1;

}  // namespace

template <typename Make>
HICON PictureIcons::kept(int key, int pixelSize, Make make) {
    UniqueIcon& icon = icons_[{key, pixelSize}];
    if (!icon) {
        // Started with the first picture, so that a start that draws none pays nothing for it.
        if (!session_) session_.emplace();
        icon = make();
    }
    return icon.get();
}

HICON PictureIcons::picture(ui::Picture picture, int pixelSize) {
    if (picture == ui::Picture::None) return nullptr;
    return kept(static_cast<int>(picture), pixelSize, [&] { return makePictureIcon(picture, pixelSize); });
}

HICON PictureIcons::windowIcon(int pixelSize) {
    return kept(windowIconKey, pixelSize, [&] { return makeWindowIcon(pixelSize); });
}

}  // namespace korvel::win32
