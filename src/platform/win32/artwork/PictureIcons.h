#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "model/Picture.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// Every picture of the program, drawn once per size on first use and kept while this lives:
// drawing a picture costs milliseconds.
class PictureIcons {
public:
    PictureIcons() = default;
    PictureIcons(const PictureIcons&) = delete;
    PictureIcons& operator=(const PictureIcons&) = delete;
    ~PictureIcons();

    // Empty for None.
    HICON picture(ui::Picture picture, int pixelSize);
    HICON windowIcon(int pixelSize);
    // One icon to draw ahead: `picture` at `pixelSize`, or the window icon when it has none.
    struct Drawing {
        std::optional<ui::Picture> picture;
        int pixelSize;
    };
    // Draws these, in this order, on a thread of its own while the caller goes on: a request
    // for one of them waits until it is drawn; any other is drawn at once. Called once, before
    // any request.
    void drawAhead(const std::vector<Drawing>& plan);

private:
    using Key = std::pair<int, int>;  // by picture (or the window icon) and size
    struct DrawnAhead {
        std::mutex mutex;
        std::condition_variable drawn;
        std::set<Key> planned;
        std::map<Key, UniqueIcon> icons;
        bool finished = false;
    };
    HICON kept(const Key& key);
    void takeDrawnAhead(const Key& key);

    std::map<Key, UniqueIcon> icons_;
    std::shared_ptr<DrawnAhead> drawnAhead_;
    std::thread drawing_;
};

}  // namespace korvel::win32
