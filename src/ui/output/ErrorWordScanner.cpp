#include "ui/output/ErrorWordScanner.h"

#include <algorithm>
#include <string_view>

namespace korvel::ui {
namespace {

constexpr std::string_view errorWord = "error";
constexpr size_t keptCharacters = errorWord.size() - 1;

}  // namespace

bool ErrorWordScanner::foundIn(const std::string& piece) {
    if (piece.empty()) return false;
    // Only the seam, the tail and the piece's first few characters, is put together, on the
    // stack; the piece is searched where it lies. A piece costs no allocation.
    char seam[2 * keptCharacters];
    const size_t front = std::min(piece.size(), keptCharacters);
    std::copy(tail_.begin(), tail_.end(), seam);
    std::copy_n(piece.begin(), front, seam + tail_.size());
    const bool found = std::string_view(seam, tail_.size() + front).find(errorWord) != std::string_view::npos ||
                       std::string_view(piece).find(errorWord) != std::string_view::npos;
    tail_.append(piece, piece.size() - front, front);
    tail_.erase(0, tail_.size() - std::min(tail_.size(), keptCharacters));
    return found;
}

}  // namespace korvel::ui
