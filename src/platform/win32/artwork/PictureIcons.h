#pragma once

#include <map>
#include <optional>
#include <utility>

#include "model/Picture.h"
#include "platform/win32/artwork/GdiplusSession.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// Every picture of the program, drawn once per size on first use and kept while this lives, in
// one GDI+ session that lasts as long: drawing a picture costs milliseconds.
class PictureIcons {
public:
    // Empty for None.
    HICON picture(ui::Picture picture, int pixelSize);
    HICON windowIcon(int pixelSize);

private:
    template <typename Make>
    HICON kept(int key, int pixelSize, Make make);

    std::optional<GdiplusSession> session_;
    std::map<std::pair<int, int>, UniqueIcon> icons_;  // by picture (or the window icon) and size
};

}  // namespace korvel::win32
