#include "ui/output/ErrorWordScanner.h"

#include <algorithm>
#include <string_view>

namespace korvel::ui {
namespace {

constexpr std::string_view errorWord = "error";

}  // namespace

bool ErrorWordScanner::foundIn(const std::string& piece) {
    if (piece.empty()) return false;
    const std::string joined = tail_ + piece;
    tail_ = joined.substr(joined.size() - std::min(joined.size(), errorWord.size() - 1));
    return joined.find(errorWord) != std::string::npos;
}

}  // namespace korvel::ui
