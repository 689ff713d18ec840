#include "model/ScreenPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvel::ui {
namespace {

bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// How far apart two rectangles lie along one axis; 0 when they overlap on it.
std::int64_t gap(int start, int length, int otherStart, int otherLength) {
    if (start + length <= otherStart) return static_cast<std::int64_t>(otherStart) - (start + length);
    if (otherStart + otherLength <= start) return static_cast<std::int64_t>(start) - (otherStart + otherLength);
    return 0;
}

std::int64_t squaredDistance(const Rect& a, const Rect& b) {
    const std::int64_t across = gap(a.left, a.width, b.left, b.width);
    const std::int64_t down = gap(a.top, a.height, b.top, b.height);
    return across * across + down * down;
}

// The start that keeps as much of `length` inside the area as fits, its far end first.
int clampInto(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

Rect placeOnMonitors(const Rect& place, const std::vector<Rect>& workAreas) {
    if (workAreas.empty()) return place;
    if (std::any_of(workAreas.begin(), workAreas.end(), [&place](const Rect& area) { return overlaps(place, area); })) {
        return place;
    }
    const Rect* nearest = &workAreas.front();
    std::int64_t nearestDistance = std::numeric_limits<std::int64_t>::max();
    for (const Rect& area : workAreas) {
        const std::int64_t distance = squaredDistance(place, area);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &area;
        }
    }
    Rect shown = place;
    shown.left = clampInto(place.left, place.width, nearest->left, nearest->width);
    shown.top = clampInto(place.top, place.height, nearest->top, nearest->height);
    return shown;
}

}  // namespace korvel::ui
