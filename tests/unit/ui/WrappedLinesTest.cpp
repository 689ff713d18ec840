/*
 * Feeds text to WrappedLines with simple character widths and compares the lines it reports. Lines
 * may end after a blank or a path separator, and inside a word only when that word is wider than a
 * line. The text may arrive in pieces: extend is given all the text so far each time, and the
 * result must equal wrapping it whole. start, end and lineOf work in byte offsets into that text.
 */
#include "model/WrappedLines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

// Every character one pixel wide and every UTF-8 character one character, as a monospaced font
// draws them; the rule does not depend on the widths.
struct OnePixelCharacters {
    int advance(wchar_t, int) { return 1; }
    CharacterAdvance advanceAt(std::string_view text, size_t position, int) {
        size_t bytes = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. For C3 A9 the second byte masks
        // to 0x80, so the result is one pixel and two bytes. The size test comes first, so a
        // character cut off at the end of the text is not read past.
        while (position + bytes < text.size() && (static_cast<unsigned char>(text[position + bytes]) & 0xC0) == 0x80) {
            ++bytes;
        }
        return {1, bytes};
    }
};

struct WrapCase {
    const char* description;
    std::vector<std::string> pieces;  // the text as it arrives, extended after each piece
    int width;
    std::vector<std::string> lines;  // as shown, each with the blanks that hang over its edge
};

void PrintTo(const WrapCase& sample, std::ostream* out) { *out << sample.description; }

class WrappedLinesTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrappedLinesTest, WrapsAtBlanksAndAfterPathSeparatorsAndInsideAWordOnlyWhenItIsTooWide) {
    WrappedLines lines;
    OnePixelCharacters widths;
    std::string text;
    for (const std::string& piece : GetParam().pieces) {
        // extend gets the grown text, not the piece alone. After two pieces `C:\work\Ba` is
        // exactly 10 wide, but the next one makes the name too long, so "Ba" has to move to the
        // second line.
        text += piece;
        lines.extend(text, widths, GetParam().width);
    }
    std::vector<std::string> shown;
    for (size_t line = 0; line < lines.count(); ++line) {
        // The last line has no successor to mark its end, so end is told the size of the text.
        shown.push_back(text.substr(lines.start(line), lines.end(line, text.size()) - lines.start(line)));
    }
    EXPECT_EQ(shown, GetParam().lines);
}

// A line keeps its break characters, and they take no width: "cd\r\n" fits a width of 3.
INSTANTIATE_TEST_SUITE_P(
    Lines, WrappedLinesTest,
    ::testing::Values(
        WrapCase{"text that fits stays on one line", {"Main.as:3: parse error"}, 30, {"Main.as:3: parse error"}},
        WrapCase{"at a blank, which hangs over the edge", {"parse error Unexpected"}, 10,
                 {"parse ", "error ", "Unexpected"}},
        WrapCase{"after a backslash, the file name kept whole", {R"(C:\work\Bad.as:3: error)"}, 10,
                 {R"(C:\work\)", "Bad.as:3: ", "error"}},
        WrapCase{"after a slash, the file name kept whole", {"C:/work/Bad.as:3:"}, 12, {"C:/work/", "Bad.as:3:"}},
        WrapCase{"a separator that ends the line stays on it", {R"(ab\cd\ef)"}, 3, {R"(ab\)", R"(cd\)", "ef"}},
        WrapCase{"inside a word only when it alone is wider than the line", {"x Unexpected"}, 5,
                 {"x ", "Unexp", "ected"}},
        WrapCase{"inside a folder name wider than the line", {R"(C:\averylongfolder\Bad.as)"}, 8,
                 {R"(C:\)", "averylon", R"(gfolder\)", "Bad.as"}},
        WrapCase{"at line breaks, each line wrapped of its own", {"ab cd\r\nef/gh\nij"}, 3,
                 {"ab ", "cd\r\n", "ef/", "gh\n", "ij"}},
        WrapCase{"text that arrives in pieces as the whole would", {R"(C:\wo)", R"(rk\Ba)", "d.as:3: e", "rror"}, 10,
                 {R"(C:\work\)", "Bad.as:3: ", "error"}},
        WrapCase{"a character of several bytes as one", {"caf\xC3\xA9/caf\xC3\xA9"}, 5,
                 {"caf\xC3\xA9/", "caf\xC3\xA9"}}),
    test_support::NameFromDescription{});

// At width 3 "ab cd" becomes "ab " from 0 to 3 and "cd" from 3 to 5. Offset 3 is both an end and a
// start and counts as the start. Offset 5, the end of the text, stays on the last line.
TEST(WrappedLinesLineOf, APositionWhereAWrappedLineEndsIsOnTheNextLine) {
    WrappedLines lines;
    OnePixelCharacters widths;
    const std::string text = "ab cd";
    lines.extend(text, widths, 3);
    EXPECT_EQ(lines.lineOf(0), 0u);
    EXPECT_EQ(lines.lineOf(2), 0u);
    EXPECT_EQ(lines.lineOf(3), 1u);
    EXPECT_EQ(lines.lineOf(5), 1u);
}

}  // namespace
}  // namespace korvel::ui
