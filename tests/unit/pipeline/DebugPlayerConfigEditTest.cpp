/*
 * Runs traceLogEnabled and withTraceLogEnabled over whole configuration texts and compares the
 * edited text byte for byte, line ends included. One test body serves every EditCase: it reads the
 * state before, edits, reads the state after, then edits the result again. Together the cases
 * require that lines of other keys keep their text and order, that a key already there is set on
 * its own line, and that a missing key is appended at the end.
 */
#include "pipeline/DebugPlayerConfigEdit.h"

#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace korvel::pipeline {
namespace {

struct EditCase {
    const char* description;
    // An empty text stands for a configuration that does not exist yet.
    std::string before;
    bool enabledBefore;
    std::string after;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EditCase; without it a failure would show the raw bytes of the struct.
void PrintTo(const EditCase& edit, std::ostream* out) { *out << edit.description; }

class DebugPlayerConfigEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(DebugPlayerConfigEditTest, TurnsTheTraceLogOnKeepingEverythingElse) {
    const EditCase& edit = GetParam();
    // Checked before the edit because the edited text alone can't show whether the reader took the
    // old text as on or off.
    EXPECT_EQ(traceLogEnabled(edit.before), edit.enabledBefore);
    const std::string after = withTraceLogEnabled(edit.before);
    EXPECT_EQ(after, edit.after);
    EXPECT_TRUE(traceLogEnabled(after));
    // The edit must be idempotent: one that appended its keys without looking for them would
    // lengthen the text at each call.
    EXPECT_EQ(withTraceLogEnabled(after), after) << "a second edit changes nothing";
}

// Has to be a std::string, since the cases join it to literals with + and two character pointers
// can't be added.
const std::string bom = "\xEF\xBB\xBF";

// With the enabling key given as 1 and then 0, the text reads as off, because the last line wins;
// the edit turns that last line to 1 and leaves the first alone. Added lines take LF where the
// text uses LF alone, and CR LF where it has no line end at all: "MaxWarnings=0" first gets its
// own CR LF, then the two keys follow. A line that is set is written anew, so "
// TraceOutputFileEnable = 0 " loses its blanks.
INSTANTIATE_TEST_SUITE_P(
    MmCfg, DebugPlayerConfigEditTest,
    ::testing::Values(
        EditCase{"no file", "", false, "TraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"},
        EditCase{"other keys kept in order", "MaxWarnings=0\r\nTraceOutputFileName=C:\\logs\\trace.txt\r\n", false,
                 "MaxWarnings=0\r\nTraceOutputFileName=C:\\logs\\trace.txt\r\n"
                 "TraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"},
        EditCase{"the key present as 0 is set in its place",
                 "ErrorReportingEnable=0\r\nTraceOutputFileEnable=0\r\nMaxWarnings=50\r\n", false,
                 "ErrorReportingEnable=1\r\nTraceOutputFileEnable=1\r\nMaxWarnings=50\r\n"},
        EditCase{"blanks around key and value", "  TraceOutputFileEnable = 0 \r\n", false,
                 "TraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"},
        EditCase{"already on, the other key added", "TraceOutputFileEnable=1\r\n", true,
                 "TraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"},
        EditCase{"the last line of a key counts", "TraceOutputFileEnable=1\r\nTraceOutputFileEnable=0\r\n", false,
                 "TraceOutputFileEnable=1\r\nTraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"},
        EditCase{"a key of another case is another key", "traceoutputfileenable=1\r\n", false,
                 "traceoutputfileenable=1\r\nTraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"},
        EditCase{"a byte order mark stays in front", bom + "MaxWarnings=0\r\n", false,
                 bom + "MaxWarnings=0\r\nTraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"},
        EditCase{"a byte order mark before the key", bom + "TraceOutputFileEnable=1\r\n", true,
                 bom + "TraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"},
        EditCase{"LF lines add LF lines", "MaxWarnings=0\nSuppressDebuggerExceptionDialogs=1\n", false,
                 "MaxWarnings=0\nSuppressDebuggerExceptionDialogs=1\n"
                 "TraceOutputFileEnable=1\nErrorReportingEnable=1\n"},
        EditCase{"mixed line ends each kept", "A=1\r\nB=2\nC=3\r\n", false,
                 "A=1\r\nB=2\nC=3\r\nTraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"},
        EditCase{"a last line without its end is ended first", "MaxWarnings=0", false,
                 "MaxWarnings=0\r\nTraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"},
        EditCase{"a key on a last line without its end", "MaxWarnings=0\nTraceOutputFileEnable=0", false,
                 "MaxWarnings=0\nTraceOutputFileEnable=1\nErrorReportingEnable=1\n"},
        EditCase{"comments and blank lines kept", "# mine\r\n\r\nTraceOutputFileEnable=0\r\n", false,
                 "# mine\r\n\r\nTraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::pipeline
