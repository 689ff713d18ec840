/*
 * Converts between a colour value and the text of the colour field. A value goes out through
 * hexText and then swapHexColour; the field's text comes back through swapHexColour and then
 * colourFromHex.
 */
#include "ui/main/HexColour.h"

#include <cctype>
#include <charconv>

namespace korvel::ui {

std::string swapHexColour(const std::string& text) {
    std::string padded = text;
    if (!padded.empty() && padded.size() < 6) padded.insert(0, 6 - padded.size(), '0');
    if (padded.size() < 6) return padded;
    // The middle pair keeps its place: "FF8000" becomes "0080FF".
    return padded.substr(padded.size() - 2) + padded.substr(2, 2) + padded.substr(0, 2);
}

std::optional<Colour> colourFromHex(std::string_view text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    Colour colour = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), colour, 16);
    // Parsing stops at the first foreign character, so "12G4" fails only because the end was not
    // reached.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return colour;
}

std::string hexText(Colour colour) {
    char digits[9];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, colour, 16);
    std::string text(digits, end);
    for (char& digit : text) digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    return text;
}

}  // namespace korvel::ui
