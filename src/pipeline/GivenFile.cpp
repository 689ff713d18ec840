/*
 * Sorts a path by its ending alone, without looking at the file on disk.
 */
#include "pipeline/GivenFile.h"

#include <algorithm>

namespace korvel::pipeline {
namespace {

// Only the given text is folded, and only A to Z, so the ending must be passed in lower case:
// "MOVIE.SWF" matches ".swf", but nothing matches ".SWF".
bool endsWithAnyCase(std::string_view text, std::string_view lowerEnding) {
    if (text.size() < lowerEnding.size()) return false;
    const auto lower = [](char character) {
        return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
    };
    const std::string_view ending = text.substr(text.size() - lowerEnding.size());
    return std::equal(lowerEnding.begin(), lowerEnding.end(), ending.begin(),
                      [&](char wanted, char given) { return wanted == lower(given); });
}

}  // namespace

GivenFile givenFileOf(std::string_view path) {
    if (endsWithAnyCase(path, ".as")) return GivenFile::Source;
    if (endsWithAnyCase(path, ".swf")) return GivenFile::Swf;
    return GivenFile::Other;
}

}  // namespace korvel::pipeline
