/*
 * Looks up a position's line by binary search in the ascending line starts.
 */
#include "model/WrappedLines.h"

#include <algorithm>

namespace korvel::ui {

size_t WrappedLines::lineOf(size_t position) const {
    return static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), position) - starts_.begin()) - 1;
}

}  // namespace korvel::ui
