#pragma once

#include <map>
#include <utility>

#include "model/Picture.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// Every picture of the program and its window icon, loaded on first use from the icon resources
// of the program (res/Artwork.rc) at the size asked for, and kept while this lives.
class PictureIcons {
public:
    explicit PictureIcons(HINSTANCE program = ::GetModuleHandleW(nullptr)) : program_(program) {}
    PictureIcons(const PictureIcons&) = delete;
    PictureIcons& operator=(const PictureIcons&) = delete;

    // Empty for None.
    HICON picture(ui::Picture picture, int pixelSize);
    HICON windowIcon(int pixelSize);

private:
    HICON kept(int resource, int pixelSize);

    HINSTANCE program_;
    std::map<std::pair<int, int>, UniqueIcon> icons_;  // by resource and size
};

}  // namespace korvel::win32
