/*
 * Checks that forEachPiece() cuts UTF-8 text into pieces of a limited byte length without tearing
 * a character apart. The test gathers the piece sizes and joins the pieces again, so both a wrong
 * cut and lost, doubled or swapped bytes show.
 */
#include "process/OutputPieces.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/CaseNames.h"

namespace korvel::process {
namespace {

struct PiecesCase {
    const char* description;
    std::string text;
    // Counted in bytes, not characters; empty when the callback must not be called at all.
    std::vector<size_t> pieceSizes;
};

void PrintTo(const PiecesCase& sample, std::ostream* out) { *out << sample.description; }

class OutputPiecesTest : public ::testing::TestWithParam<PiecesCase> {};

// A piece of at most 8 bytes, so that the characters' lengths show.
TEST_P(OutputPiecesTest, PiecesAreAsLongAsAllowedWithoutSplittingACharacter) {
    std::vector<size_t> sizes;
    std::string joined;
    forEachPiece(GetParam().text, 8, [&](std::string_view piece) {
        sizes.push_back(piece.size());
        // Appended at once, so the test doesn't rely on the view after the callback returns.
        joined += piece;
    });
    EXPECT_EQ(sizes, GetParam().pieceSizes);
    EXPECT_EQ(joined, GetParam().text);
}

const std::string euro = "\xE2\x82\xAC";          // three bytes
const std::string clef = "\xF0\x9D\x84\x9E";      // four bytes
const std::string umlaut = "\xC3\xBC";            // two bytes

// In "abcdefg" plus the two-byte character, that character would fill bytes 8 and 9, so the first
// piece stops at 7 and the second holds 2 + 1 = 3. "abcde" plus three bytes ends exactly at 8 and
// stays whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, OutputPiecesTest,
    ::testing::Values(PiecesCase{"empty text gives no piece", "", {}},
                      PiecesCase{"short text is one piece", "abc", {3}},
                      PiecesCase{"text of exactly one piece", "abcdefgh", {8}},
                      PiecesCase{"ascii is cut at the limit", "abcdefghijklmnopqrs", {8, 8, 3}},
                      PiecesCase{"two byte character at the limit moves on", "abcdefg" + umlaut + "x", {7, 3}},
                      PiecesCase{"three byte character at the limit moves on", "abcdef" + euro + "x", {6, 4}},
                      PiecesCase{"four byte character at the limit moves on", "abcde" + clef + "x", {5, 5}},
                      PiecesCase{"character ending at the limit stays", "abcde" + euro + "xy", {8, 2}},
                      PiecesCase{"only long characters", clef + clef + clef, {8, 4}}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::process
