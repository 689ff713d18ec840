/*
 * Runs a follower of a growing text file through scripted looks at that file and compares the
 * lines that come out of each look with a table. look() plays the part of the reading code: it
 * asks how many bytes are due, shows the file's first bytes when the follower wants them, then
 * feeds it slices taken at the follower's own offset. The follower keeps its offset and any half
 * line between looks, so the steps of a case build on each other and their order matters. A test
 * at the end covers the last line of a writer that ended without a line break.
 */
#include "process/GrowingFileLines.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/CaseNames.h"

namespace korvel::process {
namespace {

// What the writer did to the file before a look at it; none for a file that is not there.
struct FileStep {
    // The whole file at this look, not just what was added. No value means the file is missing,
    // while an empty string means it is there but emptied.
    std::optional<std::string> content;
    std::vector<std::string> lines;  // the lines that look gives
    // Handed to headIs(). It separates two files that look alike: with the same bytes as before,
    // false gives no lines, while true means the file was emptied and written again, so its lines
    // count as new.
    bool writtenSinceStart = true;
};

struct FollowCase {
    const char* description;
    // Its size and first bytes go to the follower's constructor. Without a value the follower
    // starts with no size and an empty head.
    std::optional<std::string> before;  // what the file held when following began
    std::vector<FileStep> steps;
};

void PrintTo(const FollowCase& sample, std::ostream* out) { *out << sample.description; }

// Reads the file as a follower does: what the file holds beyond the offset, in reads of at most
// `readBytes`.
std::vector<std::string> look(GrowingFileLines& follower, const FileStep& step, size_t readBytes) {
    const std::optional<std::string>& content = step.content;
    std::vector<std::string> lines;
    std::optional<std::uint64_t> size;
    if (content) size = content->size();
    // Asked for a missing file too, with no size. The answer must then be 0, because the loop
    // below reads from the content without checking that there is any.
    std::uint64_t due = follower.bytesDue(size);
    if (content && follower.watchesHead()) {
        follower.headIs(std::string_view(*content).substr(0, GrowingFileLines::headBytes), step.writtenSinceStart);
        // Asked again because the head can change the answer. When "same\r\n" is written anew at
        // its old length of 6, the size alone shows no growth, yet "same" has to come out.
        due = follower.bytesDue(size);
    }
    // Counts down the bytes due while take() moves the offset on, so the next slice starts where
    // the last ended. With 10 bytes due and reads of 7, the slices are 7 and 3 bytes long.
    while (due > 0) {
        const size_t bytes = std::min<size_t>(readBytes, due);
        follower.take(std::string_view(*content).substr(follower.offset(), bytes), lines);
        due -= bytes;
    }
    return lines;
}

class GrowingFileLinesTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(GrowingFileLinesTest, GivesEachLineWrittenSinceTheStartOnce) {
    const FollowCase& sample = GetParam();
    // Reads of one byte part CR from LF, reads of 7 bytes cut lines at odd places, and 1 MiB takes
    // even the largest case in one read. The lines must not depend on where the reads are cut.
    for (const size_t readBytes : {size_t{1}, size_t{7}, size_t{1} << 20}) {
        SCOPED_TRACE("reads of " + std::to_string(readBytes) + " bytes");
        // Made anew for each read size, since a follower that has gone through the steps has
        // already moved past the text.
        GrowingFileLines follower(sample.before ? std::optional<std::uint64_t>(sample.before->size()) : std::nullopt,
                                  sample.before ? sample.before->substr(0, GrowingFileLines::headBytes) : "");
        for (size_t step = 0; step < sample.steps.size(); ++step) {
            EXPECT_EQ(look(follower, sample.steps[step], readBytes), sample.steps[step].lines)
                << "look " << step;
        }
    }
}

// Must match numbered() line for line: numberedLines(2, "\n") is "trace 1\ntrace 2\n", and
// numbered(2) is {"trace 1", "trace 2"}.
std::string numberedLines(int count, const char* lineBreak) {
    std::string text;
    for (int line = 1; line <= count; ++line) text += "trace " + std::to_string(line) + lineBreak;
    return text;
}
std::vector<std::string> numbered(int count) {
    std::vector<std::string> lines;
    for (int line = 1; line <= count; ++line) lines.push_back("trace " + std::to_string(line));
    return lines;
}

// Steps repeat the earlier text of the file, so "half a line\r\nnext" gives just "half a line" and
// holds "next" until its break arrives. "old\r\n" replaced by a longer text would pass for growth
// by its size, so the head has to tell. In the last case substr(6) cuts the first "trace ", which
// the look before has already delivered as a half line.
INSTANTIATE_TEST_SUITE_P(
    Files, GrowingFileLinesTest,
    ::testing::Values(
        FollowCase{"not there yet, then made",
                   std::nullopt,
                   {{std::nullopt, {}}, {std::nullopt, {}}, {"one\r\n", {"one"}}, {"one\r\ntwo\r\n", {"two"}}}},
        FollowCase{"what it held before is not followed",
                   "old 1\r\nold 2\r\n",
                   {{"old 1\r\nold 2\r\n", {}, false}, {"old 1\r\nold 2\r\nnew\r\n", {"new"}}}},
        FollowCase{"an earlier player's lines after what it held before",
                   "old\r\n",
                   {{"old\r\nmore\r\n", {"more"}}, {"old\r\nmore\r\nagain\r\n", {"again"}}}},
        FollowCase{"emptied and written anew beyond its old length before a look saw it empty",
                   "old\r\n",
                   {{"a newer movie's line\r\n", {"a newer movie's line"}}}},
        FollowCase{"emptied and written again alike, as long as before",
                   "same\r\n",
                   {{"same\r\n", {"same"}}, {"same\r\nnext\r\n", {"next"}}}},
        FollowCase{"a long file written anew differs only beyond its first bytes kept: taken as grown",
                   std::string(5000, 'x') + "\r\n",
                   {{std::string(5000, 'x') + "\r\nnew\r\n", {"new"}}}},
        FollowCase{"emptied by the player's start, then written anew",
                   "an earlier movie's trace\r\n",
                   {{"", {}}, {"first\r\n", {"first"}}, {"first\r\nsecond\r\n", {"second"}}}},
        FollowCase{"emptied and already written again, shorter than before",
                   "an earlier movie's long trace line\r\n",
                   {{"new\r\n", {"new"}}}},
        FollowCase{"deleted and made again",
                   "old\r\n",
                   {{std::nullopt, {}}, {"old\r\n", {"old"}}}},
        FollowCase{"grows by half lines",
                   std::nullopt,
                   {{"hal", {}}, {"half a li", {}}, {"half a line\r", {}}, {"half a line\r\nnext", {"half a line"}},
                    {"half a line\r\nnext\n", {"next"}}}},
        FollowCase{"a half line is dropped when the file is emptied",
                   std::nullopt,
                   {{"torn", {}}, {"", {}}, {"whole\n", {"whole"}}}},
        FollowCase{"CR LF and LF alike, empty lines kept, a CR inside a line kept",
                   std::nullopt,
                   {{"crlf\r\nlf\n\n\r\nin\rside\n", {"crlf", "lf", "", "", "in\rside"}}}},
        FollowCase{"a large burst comes whole and in order",
                   std::nullopt,
                   {{numberedLines(20000, "\r\n"), numbered(20000)}}},
        FollowCase{"a large burst of LF lines after a half line",
                   std::nullopt,
                   {{"trace ", {}}, {"trace " + numberedLines(5000, "\n").substr(6), numbered(5000)}}}),
    test_support::NameFromDescription{});

TEST(GrowingFileLinesFinishTest, GivesTheLastLineWithoutItsBreakWhenTheWriterHasEnded) {
    GrowingFileLines follower(std::nullopt);
    std::vector<std::string> lines;
    EXPECT_EQ(follower.bytesDue(9), 9u);
    follower.take("a\nlast", lines);
    follower.finish(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "last"}));
    // The first call must have used up the kept rest, otherwise "last" would be given a second
    // time.
    follower.finish(lines);
    EXPECT_EQ(lines.size(), 2u) << "given once";
}

}  // namespace
}  // namespace korvel::process
