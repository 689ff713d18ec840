/*
 * Decides where a window rectangle goes, given the monitors' work areas. The public functions
 * return the place unchanged when there are no work areas. Otherwise they pick one home area, by
 * distance first and shared area second, and then clamp the rectangle into it or test positions
 * against it. Right and bottom edges are exclusive throughout, so rectangles that merely touch do
 * not overlap.
 */
#include "model/ScreenPlacement.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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

// Squared distance is enough for comparing and needs no root; it is 0 when the rectangles overlap
// or touch.
std::int64_t squaredDistance(const Rect& a, const Rect& b) {
    const std::int64_t across = gap(a.left, a.width, b.left, b.width);
    const std::int64_t down = gap(a.top, a.height, b.top, b.height);
    return across * across + down * down;
}

std::int64_t overlapLength(int start, int length, int otherStart, int otherLength) {
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::min(start + length, otherStart + otherLength)) -
                                         std::max(start, otherStart));
}

std::int64_t sharedArea(const Rect& a, const Rect& b) {
    return overlapLength(a.left, a.width, b.left, b.width) * overlapLength(a.top, a.height, b.top, b.height);
}

// The work area that holds the most of `place`, or the nearest when none holds any of it.
const Rect& homeArea(const Rect& place, const std::vector<Rect>& workAreas) {
    // Needs at least one work area; the callers return early on an empty list.
    const Rect* home = &workAreas.front();
    for (const Rect& area : workAreas) {
        const std::int64_t distance = squaredDistance(place, area);
        const std::int64_t homeDistance = squaredDistance(place, *home);
        const bool nearer = distance < homeDistance;
        // Areas that overlap or touch `place` tie at distance 0, so the shared area decides
        // between them. On a full tie the earlier area stays.
        if (nearer || (distance == homeDistance && sharedArea(place, area) > sharedArea(place, *home))) home = &area;
    }
    return *home;
}

bool holds(const Rect& area, int x, int y) {
    return x >= area.left && x < area.left + area.width && y >= area.top && y < area.top + area.height;
}

// Each corner on some work area: across monitors side by side counts as wholly on them.
bool whollyOn(const Rect& place, const std::vector<Rect>& workAreas) {
    // The last unit covered, as the far edge is exclusive: a place 1920 wide at 0 ends at 1919 and
    // fits an area of 1920.
    const int right = place.left + place.width - 1;
    const int bottom = place.top + place.height - 1;
    for (const auto& [x, y] : {std::pair{place.left, place.top}, std::pair{right, place.top},
                               std::pair{place.left, bottom}, std::pair{right, bottom}}) {
        if (std::none_of(workAreas.begin(), workAreas.end(), [x, y](const Rect& area) { return holds(area, x, y); })) {
            return false;
        }
    }
    return true;
}

// The start that keeps as much of `length` inside the area as fits, its far end first.
int clampInto(int start, int length, int areaStart, int areaLength) {
    // In an area from 0 to 1920, a length of 400 at 1800 moves to 1520. A length of 2500 would
    // give -580, so the outer max puts it at 0 and the far end hangs out.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

Rect clampedInto(const Rect& place, const Rect& area) {
    return {clampInto(place.left, place.width, area.left, area.width),
            clampInto(place.top, place.height, area.top, area.height), place.width, place.height};
}

}  // namespace

Rect placeOnMonitors(const Rect& place, const std::vector<Rect>& workAreas) {
    if (workAreas.empty() || whollyOn(place, workAreas)) return place;
    return clampedInto(place, homeArea(place, workAreas));
}

Rect fitOnMonitors(const Rect& place, const Fitting& fitting, const std::vector<Rect>& workAreas) {
    if (workAreas.empty()) return place;
    // Chosen from the place asked for, before the size changes, because the area's size limits the
    // new size.
    const Rect& home = homeArea(place, workAreas);
    Rect sized = place;
    if (fitting.resizable) {
        // A work area smaller than the minimum wins: the whole window stays on it.
        sized.width = std::min(std::max(place.width, fitting.minimumWidth), home.width);
        sized.height = std::min(std::max(place.height, fitting.minimumHeight), home.height);
    }
    // A changed size is clamped into the home area. An unchanged one goes through placeOnMonitors,
    // which lets a window span two monitors.
    const bool resized = sized.width != place.width || sized.height != place.height;
    return resized ? clampedInto(sized, home) : placeOnMonitors(place, workAreas);
}

Rect placeClearOf(const Rect& place, const Rect& avoided, const std::vector<Rect>& workAreas) {
    if (workAreas.empty() || !overlaps(place, avoided)) return place;
    const Rect& home = homeArea(place, workAreas);
    // Right of, left of, above and below `avoided`, each flush with its edge and moved along one
    // axis.
    const Rect candidates[] = {
        {avoided.left + avoided.width, place.top, place.width, place.height},
        {avoided.left - place.width, place.top, place.width, place.height},
        {place.left, avoided.top - place.height, place.width, place.height},
        {place.left, avoided.top + avoided.height, place.width, place.height},
    };
    const Rect* nearest = nullptr;
    std::int64_t nearestMove = 0;
    for (const Rect& candidate : candidates) {
        // Tested against the home area alone, so a candidate that reaches onto a neighbouring
        // monitor is dropped.
        if (!whollyOn(candidate, {home})) continue;
        const std::int64_t across = static_cast<std::int64_t>(candidate.left) - place.left;
        const std::int64_t down = static_cast<std::int64_t>(candidate.top) - place.top;
        const std::int64_t move = across * across + down * down;
        // For a 200 by 100 place at (100, 100) and a 300 by 200 `avoided` at (150, 120) in a 1000
        // by 800 area at 0, the moves are 350 right, 80 up and 220 down, while left falls outside;
        // up wins. On a tie the earlier candidate stays.
        if (!nearest || move < nearestMove) {
            nearest = &candidate;
            nearestMove = move;
        }
    }
    return nearest ? *nearest : place;
}

}  // namespace korvel::ui
