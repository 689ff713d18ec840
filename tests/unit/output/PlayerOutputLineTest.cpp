/*
 * Checks how a line of the player's log is cut down to the message it carries. playerOutputMessage
 * drops escape sequences, then the leading time, level and target; a line without that complete
 * prefix keeps all its text.
 */
#include "ui/output/PlayerOutputLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

struct LineCase {
    const char* description;
    std::string line;
    std::string message;
};

void PrintTo(const LineCase& sample, std::ostream* out) { *out << sample.description; }

class PlayerOutputLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(PlayerOutputLineTest, ShowsTheMessageAlone) { EXPECT_EQ(playerOutputMessage(GetParam().line), GetParam().message); }

// The prefix counts only as a whole: with an unknown level such as NOTE, or without a target, the
// line stays as it is. Double colons inside a target do not end it, and later colons belong to the
// message, so "Main.as:12:" survives. Just one blank after the target's colon is removed: three
// blanks before "a" leave two.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlayerOutputLineTest,
    ::testing::Values(
        LineCase{"a trace as Ruffle writes it to a file", "2024-05-01T10:23:45.123456Z  INFO avm_trace: hello",
                 "hello"},
        LineCase{"the same in terminal colours",
                 "\x1b[2m2024-05-01T10:23:45.123456Z\x1b[0m \x1b[32m INFO\x1b[0m \x1b[2mavm_trace\x1b[0m\x1b[2m:\x1b[0m "
                 "hello",
                 "hello"},
        LineCase{"a place in the message is kept for the link",
                 "2024-05-01T10:23:45Z  INFO avm_trace: C:/work/Main.as:12: x is 3", "C:/work/Main.as:12: x is 3"},
        LineCase{"other levels and a target with a path",
                 "2024-05-01T10:23:45.1Z  WARN ruffle_core::avm1::globals: Unimplemented: getURL",
                 "Unimplemented: getURL"},
        LineCase{"a time without a date", "10:23:45.123 ERROR avm_trace: failed", "failed"},
        LineCase{"blanks inside the message kept", "2024-05-01T10:23:45Z DEBUG avm_trace:   a  b ", "  a  b "},
        LineCase{"an empty message", "2024-05-01T10:23:45Z  INFO avm_trace:", ""},
        LineCase{"a plain line stays as it is", "x is 3", "x is 3"},
        LineCase{"no known level", "2024-05-01T10:23:45Z NOTE avm_trace: hi", "2024-05-01T10:23:45Z NOTE avm_trace: hi"},
        LineCase{"no target", "2024-05-01T10:23:45Z  INFO hello there", "2024-05-01T10:23:45Z  INFO hello there"},
        LineCase{"escapes of a plain line go", "\x1b[1mbold\x1b[0m", "bold"}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::ui
