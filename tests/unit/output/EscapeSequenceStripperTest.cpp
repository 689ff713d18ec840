/*
 * Checks that terminal escape sequences vanish from a program's output while the other bytes pass
 * through unchanged. Output arrives in pieces cut at arbitrary places, so one
 * EscapeSequenceStripper remembers an unfinished sequence from one shown call to the next. That
 * memory is why pieces must go in order through the same object, and why restart has to come
 * between two runs.
 */
#include "ui/output/EscapeSequenceStripper.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

using namespace std::string_literals;

// Controls, a tab, NUL, DEL, bytes of UTF-8 (the decoded 0x9B of code page 1252 among them) and
// the C1 control CSI as UTF-8 has it: all text.
const std::string plainText = "Main.as:3: \x07\t\x01\x7F\0 \xC3\xBC\xE2\x80\xBA[31m \xC2\x9B" "31m\r\n"s;

// The stripper is made anew per call, so an unfinished sequence carries over between the pieces of
// one case but not into the next case.
std::string shownOf(const std::vector<std::string>& pieces) {
    EscapeSequenceStripper stripper;
    std::string shown;
    for (const std::string& piece : pieces) shown += stripper.shown(piece);
    return shown;
}

struct StripCase {
    const char* description;
    std::vector<std::string> pieces;  // one run's, in order
    std::string shown;
};

void PrintTo(const StripCase& sample, std::ostream* out) { *out << sample.description; }

class EscapeSequencesTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(EscapeSequencesTest, AreNotShown) { EXPECT_EQ(shownOf(GetParam().pieces), GetParam().shown); }

// Split cases depend on the remembered state: "a\x1b[3", "1;4", "mb" show "a", nothing and "b". A
// line break ends a sequence left open and is itself shown, so an unclosed title costs no more
// than its own line. An escape before a two-byte character is dropped without taking the
// character's first byte along.
INSTANTIATE_TEST_SUITE_P(
    Sequences, EscapeSequencesTest,
    ::testing::Values(
        StripCase{"text without escapes unchanged byte for byte",
                  {plainText},
                  plainText},
        StripCase{"colour around the path of an error line",
                  {"\x1b[31mMain.as\x1b[0m:3: characters 4-9 : parse error\x1b[m\r\n"},
                  "Main.as:3: characters 4-9 : parse error\r\n"},
        StripCase{"control sequences with parameters and intermediates",
                  {"a\x1b[1;38;5;196mb\x1b[?25lc\x1b[2 qd\x1b[Ke"},
                  "abcde"},
        StripCase{"control sequence split after the escape", {"a\x1b", "[31mb"}, "ab"},
        StripCase{"control sequence split in its parameters", {"a\x1b[3", "1;4", "mb"}, "ab"},
        StripCase{"control sequence split before its final byte", {"a\x1b[31", "m", "b"}, "ab"},
        StripCase{"command string ended by BEL", {"\x1b]0;Compiling error\x07text"}, "text"},
        StripCase{"command string ended by ESC backslash", {"\x1b]8;;file:///C:/x\x1b\\link\x1b]8;;\x1b\\"}, "link"},
        StripCase{"command string split between ESC and backslash", {"\x1b]0;t\x1b", "\\text"}, "text"},
        StripCase{"command string split in its text", {"\x1b]0;ti", "tle", "\x07text"}, "text"},
        StripCase{"device control string", {"\x1bPq#0;2;0\x1b\\x"}, "x"},
        StripCase{"command string left open ends at a line break", {"\x1b]0;title\r\nnext"}, "\r\nnext"},
        StripCase{"short escapes", {"\x1b" "7a\x1b" "8b\x1b=c\x1b>d\x1bMe\x1b(Bf\x1b#8g"}, "abcdefg"},
        StripCase{"short escape split after the escape", {"a\x1b", "(", "Bb"}, "ab"},
        StripCase{"lone escape before a line break", {"a\x1b\r\nb"}, "a\r\nb"},
        StripCase{"lone escape at the end", {"a\x1b"}, "a"},
        StripCase{"lone escape before a character of two bytes", {"\x1b\xC3\xBC"}, "\xC3\xBC"},
        StripCase{"escape after an escape starts anew", {"\x1b\x1b[31mx"}, "x"},
        StripCase{"control sequence broken by a line break keeps it", {"\x1b[31\r\nx"}, "\r\nx"},
        StripCase{"empty pieces between the parts", {"a\x1b", "", "[", "", "0mb"}, "ab"}),
    test_support::NameFromDescription{});

TEST(EscapeSequenceStripperTest, EverySplitShowsWhatTheWholeShows) {
    // The literal is broken before "7end" because a hex escape takes all the hex digits that
    // follow; unbroken, the 7 and the e would become part of it.
    const std::string output =
        "\x1b[1;31mMain.as\x1b[0m:3: \x1b]0;title\x07parse error\x1b]8;;x\x1b\\ \x1b(B\xC3\xBC\x1b" "7end\r\n";
    const std::string whole = shownOf({output});
    ASSERT_EQ(whole, "Main.as:3: parse error \xC3\xBC" "end\r\n");
    // Runs from 1 to size - 1, so both parts hold at least one byte. The cuts include those inside
    // a two-byte character and between ESC and its backslash.
    for (size_t split = 1; split < output.size(); ++split) {
        EXPECT_EQ(shownOf({output.substr(0, split), output.substr(split)}), whole) << "split at " << split;
    }
}

TEST(EscapeSequenceStripperTest, ASequenceLeftOpenAtTheEndOfARunEndsWithIt) {
    for (const std::string opening : {"\x1b", "\x1b[3", "\x1b]0;title", "\x1b]0;t\x1b", "\x1b(", "\x1bPq"}) {
        EscapeSequenceStripper stripper;
        // The open sequence is held back and not shown as text, even though its end has not come.
        EXPECT_EQ(stripper.shown("done " + opening), "done ");
        // Without this the start of the next text would be read as the rest of the open sequence
        // and be lost.
        stripper.restart();
        // The leading ESC is left out of the failure message so that it does not act on the
        // terminal showing it.
        EXPECT_EQ(stripper.shown("next run"), "next run") << "after " << opening.substr(1);
    }
}

}  // namespace
}  // namespace korvel::ui
