#include "platform/win32/artwork/PictureIcons.h"

#include "platform/win32/artwork/Artwork.h"

namespace korvel::win32 {
namespace {

// The key of the window icon, beside the pictures' own.
constexpr int windowIconKey = -1;

UniqueIcon drawn(int key, int pixelSize) {
    if (key == windowIconKey) return makeWindowIcon(pixelSize);
    return makePictureIcon(static_cast<ui::Picture>(key), pixelSize);
}

}  // namespace

PictureIcons::~PictureIcons() {
    if (drawing_.joinable()) drawing_.join();
}

HICON PictureIcons::kept(const Key& key) {
    takeDrawnAhead(key);
    UniqueIcon& icon = icons_[key];
    if (!icon) icon = drawn(key.first, key.second);
    return icon.get();
}

HICON PictureIcons::picture(ui::Picture picture, int pixelSize) {
    if (picture == ui::Picture::None) return nullptr;
    return kept({static_cast<int>(picture), pixelSize});
}

HICON PictureIcons::windowIcon(int pixelSize) { return kept({windowIconKey, pixelSize}); }

void PictureIcons::drawAhead(const std::vector<Drawing>& drawings) {
    std::vector<Key> plan;
    for (const Drawing& drawing : drawings) {
        plan.emplace_back(drawing.picture ? static_cast<int>(*drawing.picture) : windowIconKey, drawing.pixelSize);
    }
    drawnAhead_ = std::make_shared<DrawnAhead>();
    drawnAhead_->planned.insert(plan.begin(), plan.end());
    drawing_ = std::thread([plan, drawnAhead = drawnAhead_] {
        for (const auto& [key, size] : plan) {
            UniqueIcon icon = drawn(key, size);
            const std::lock_guard lock(drawnAhead->mutex);
            drawnAhead->icons[{key, size}] = std::move(icon);
            drawnAhead->drawn.notify_all();
        }
        const std::lock_guard lock(drawnAhead->mutex);
        drawnAhead->finished = true;
        drawnAhead->drawn.notify_all();
    });
}

void PictureIcons::takeDrawnAhead(const Key& key) {
    if (!drawnAhead_ || icons_.contains(key)) return;
    std::unique_lock lock(drawnAhead_->mutex);
    if (drawnAhead_->planned.contains(key)) {
        drawnAhead_->drawn.wait(lock, [&] { return drawnAhead_->icons.contains(key); });
    }
    for (auto& [drawnKey, icon] : drawnAhead_->icons) icons_[drawnKey] = std::move(icon);
    drawnAhead_->icons.clear();
    if (!drawnAhead_->finished) return;
    lock.unlock();
    drawing_.join();
    drawnAhead_.reset();
}

}  // namespace korvel::win32
