/*
 * Checks two rules about positions in a text: which characters form a line break, and on which
 * line a position lies. Each table row holds one text, one position and the expected answers,
 * which the parameterised test fetches through GetParam. CR LF counts as a single break, while a
 * lone LF, a lone CR and both halves of LF CR count as one each. Positions start at zero and may
 * equal the length of the text.
 */
#include "model/LineBreaks.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

// breakLength is the length of a break that starts exactly at position, or 0 when none starts
// there. inside is true only between the two halves of CR LF: in "a\r\nb" position 1 gives 2 and
// false, position 2 gives 0 and true.
struct LineBreakCase {
    const char* description;
    std::string_view text;
    size_t position;
    size_t breakLength;
    bool inside;
};
// GoogleTest finds this through the namespace of the type and prints the description for a failing
// case instead of the bytes of the struct.
void PrintTo(const LineBreakCase& breakCase, std::ostream* stream) { *stream << breakCase.description; }

class LineBreaksTest : public ::testing::TestWithParam<LineBreakCase> {};

TEST_P(LineBreaksTest, FindsTheBreakAtAPosition) {
    const LineBreakCase& breakCase = GetParam();
    EXPECT_EQ(lineBreakLength(breakCase.text, breakCase.position), breakCase.breakLength);
    EXPECT_EQ(insideLineBreak(breakCase.text, breakCase.position), breakCase.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreaksTest,
    ::testing::Values(LineBreakCase{"a character", "ab", 1, 0, false},
                      LineBreakCase{"LF alone", "a\nb", 1, 1, false},
                      LineBreakCase{"CR alone", "a\rb", 1, 1, false},
                      LineBreakCase{"CR LF", "a\r\nb", 1, 2, false},
                      LineBreakCase{"the LF of CR LF", "a\r\nb", 2, 0, true},
                      LineBreakCase{"LF CR is two breaks", "a\n\rb", 1, 1, false},
                      LineBreakCase{"the CR of LF CR", "a\n\rb", 2, 1, false},
                      LineBreakCase{"CR CR LF", "a\r\r\n", 1, 1, false},
                      LineBreakCase{"CR at the end of the text", "a\r", 1, 1, false},
                      LineBreakCase{"the end of the text", "a\r", 2, 0, false},
                      LineBreakCase{"after a CR that follows LF", "\n\rb", 2, 0, false},
                      LineBreakCase{"the start of the text", "\nb", 0, 1, false}),
    test_support::NameFromDescription{});

// line is the start and the length without the break: in "ab\r\ncd\r\n" position 5 lies on {4, 2}.
struct TextLineCase {
    const char* description;
    std::string_view text;
    size_t position;
    TextLine line;
};
void PrintTo(const TextLineCase& lineCase, std::ostream* stream) { *stream << lineCase.description; }

class TextLineTest : public ::testing::TestWithParam<TextLineCase> {};

TEST_P(TextLineTest, FindsTheLineThatHoldsAPosition) {
    const TextLineCase& lineCase = GetParam();
    // A position on a break belongs to the line the break ends. One after a final CR is on a new
    // empty line, and one past the end falls back to the last line.
    EXPECT_EQ(textLineAt(lineCase.text, lineCase.position), lineCase.line);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextLineTest,
    ::testing::Values(TextLineCase{"one line without a break", "abc", 1, {0, 3}},
                      TextLineCase{"the second of LF lines", "ab\ncd\nef", 4, {3, 2}},
                      TextLineCase{"the second of CR LF lines", "ab\r\ncd\r\n", 5, {4, 2}},
                      TextLineCase{"the second of CR lines", "ab\rcd\ref", 3, {3, 2}},
                      TextLineCase{"on the CR that ends a line", "ab\rcd", 2, {0, 2}},
                      TextLineCase{"on the LF of CR LF", "ab\r\ncd", 3, {0, 2}},
                      TextLineCase{"after a CR that ends the text", "ab\r", 3, {3, 0}},
                      TextLineCase{"past the end", "ab\ncd", 99, {3, 2}},
                      TextLineCase{"an empty line between two", "a\n\nb", 2, {2, 0}}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::ui
