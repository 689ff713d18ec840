#include "platform/win32/artwork/PictureIcons.h"

#include "platform/win32/artwork/Artwork.h"

namespace korvel::win32 {
namespace {

// The key of the window icon, beside the pictures' own.
constexpr int windowIconKey = -1;

}  // namespace

PictureIcons::~PictureIcons() {
    if (drawing_.joinable()) drawing_.join();
}

template <typename Make>
HICON PictureIcons::kept(int key, int pixelSize, Make make) {
    takeDrawnAhead({key, pixelSize});
    UniqueIcon& icon = icons_[{key, pixelSize}];
    // While the thread draws, only it uses GDI+: what it failed to draw is tried again later.
    if (!icon && !drawnAhead_) {
        // Started with the first picture, so that a start that draws none pays nothing for it.
        if (!session_) session_ = std::make_unique<GdiplusSession>();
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

void PictureIcons::drawAhead(const std::vector<int>& windowIconSizes, const std::vector<ui::Picture>& pictures,
                             int picturePixelSize) {
    std::vector<Key> plan;
    for (const int size : windowIconSizes) plan.emplace_back(windowIconKey, size);
    for (const ui::Picture picture : pictures) plan.emplace_back(static_cast<int>(picture), picturePixelSize);
    drawnAhead_ = std::make_shared<DrawnAhead>();
    drawnAhead_->planned.insert(plan.begin(), plan.end());
    drawing_ = std::thread([plan, drawnAhead = drawnAhead_] {
        auto session = std::make_unique<GdiplusSession>();
        for (const auto& [key, size] : plan) {
            UniqueIcon icon = key == windowIconKey ? makeWindowIcon(size)
                                                   : makePictureIcon(static_cast<ui::Picture>(key), size);
            const std::lock_guard lock(drawnAhead->mutex);
            drawnAhead->icons[{key, size}] = std::move(icon);
            drawnAhead->drawn.notify_all();
        }
        const std::lock_guard lock(drawnAhead->mutex);
        drawnAhead->session = std::move(session);
        drawnAhead->finished = true;
        drawnAhead->drawn.notify_all();
    });
}

void PictureIcons::takeDrawnAhead(const Key& key) {
    if (!drawnAhead_ || icons_.contains(key)) return;
    std::unique_lock lock(drawnAhead_->mutex);
    const bool planned = drawnAhead_->planned.contains(key);
    drawnAhead_->drawn.wait(lock, [&] { return drawnAhead_->finished || (planned && drawnAhead_->icons.contains(key)); });
    for (auto& [drawnKey, icon] : drawnAhead_->icons) icons_[drawnKey] = std::move(icon);
    drawnAhead_->icons.clear();
    if (!drawnAhead_->finished) return;
    session_ = std::move(drawnAhead_->session);
    lock.unlock();
    drawing_.join();
    drawnAhead_.reset();
}

}  // namespace korvel::win32
