#include "settings/TwipsText.h"

#include <charconv>

namespace korvel::settings {
namespace {

// Far beyond any screen: a larger number is not one the program wrote.
constexpr int largestTwips = 10'000'000;

}  // namespace

std::string twipsText(int twips) { return std::to_string(twips); }

std::optional<int> twipsFromText(std::string_view text) {
    int twips = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, twips);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if (twips > largestTwips || twips < -largestTwips) return std::nullopt;
    return twips;
}

}  // namespace korvel::settings
