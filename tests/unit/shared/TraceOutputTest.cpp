/*
 * Checks how lines traced by a running player get into the output window, next to what the
 * compiler printed. A test starts a player through Module1, then calls the callback that the
 * launcher double kept, as if lines had arrived. The tests look at the text and its headings, at
 * when the window comes up, and at links to source places. The last part checks that the player
 * started before is asked to close, with the switch on, ahead of the next start.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "doubles/TestServices.h"
#include "model/LineBreaks.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

using doubles::ScriptedRun;
using process::TraceLines;
using process::TraceSource;

// Both textSwfSave and textNoCompile hold this SWF, so the heading is the same after a compile and
// after a plain open.
const std::string heading = "Trace output of C:\\work\\movie.swf:\r\n";
// The start of a Ruffle log line, with its time and level. It has to be cut off, so that just the
// traced text is shown.
const std::string rufflePrefix = "2024-05-01T10:23:45.123456Z  INFO avm_trace: ";

// A program whose inputs all look right, in compile mode, with a known source file.
class TraceOutputTest : public ::testing::Test {
protected:
    // The second argument makes the source file known to the test program, for the test that opens
    // it in the editor.
    TraceOutputTest() : test({}, {R"(C:\work\Main.as)"}) {
        form["Text1"].setText(R"(C:\mtasc\mtasc.exe)");
        form["textAs"].setText(R"(C:\work\Main.as)");
        form["textSwfSave"].setText(R"(C:\work\movie.swf)");
        form["textPlayer7"].setText(R"(C:\fp7\SAFlashPlayer.exe)");
        form["textNoCompile"].setText(R"(C:\work\movie.swf)");
    }
    // Null as long as there is no output window; asking this way makes none, so the helpers below
    // can be used before one is there.
    CompilerOutput* output() { return test.program.frmDOSOutput.existing(); }
    std::string outputText() { return output() ? (*output())["txtOutputs"].text() : std::string(); }
    bool outputShown() { return output() && output()->visible(); }
    // Lines of the player started last arrive, as the launcher hands them on.
    void trace(TraceSource source, std::vector<std::string> lines) {
        // A player must have been started first, or there is no callback to call. A failed ASSERT
        // leaves this helper, not the test that called it.
        ASSERT_TRUE(test.launcher.playerTrace) << "no player is followed";
        test.launcher.playerTrace(TraceLines{source, std::move(lines)});
    }

    doubles::TestProgram test;
    ui::Window& form = test.form1;
    Module1& module1 = test.program.module1;
};

TEST_F(TraceOutputTest, ComesAfterTheCompilersOutputUnderOneHeadingThatNamesTheSwf) {
    test.nextRun = ScriptedRun{{"Warning : unused import\r\n"}, 0};
    module1.compileAndOpen(7);
    trace(TraceSource::DebugLog, {"first", "second"});
    // The colour codes around "fourth" must go as well as the log prefix. The heading is not
    // repeated when the source changes, since both sources belong to one player.
    trace(TraceSource::PlayerOutput, {rufflePrefix + "third", "\x1b[1mfourth\x1b[0m"});
    // An empty string is a traced empty line and shows as one more line break; an empty list would
    // add nothing.
    trace(TraceSource::DebugLog, {""});
    EXPECT_EQ(outputText(), "Warning : unused import\r\n" + heading + "first\r\nsecond\r\nthird\r\nfourth\r\n\r\n");
}

TEST_F(TraceOutputTest, TheHiddenWindowComesUpWithTheFirstLineAndStaysAsTheUserLeavesIt) {
    module1.compileAndOpen(7);
    ASSERT_FALSE(outputShown()) << "the compiler printed nothing";
    trace(TraceSource::DebugLog, {});
    EXPECT_FALSE(outputShown()) << "no line yet";
    trace(TraceSource::DebugLog, {"hello"});
    EXPECT_TRUE(outputShown());
    EXPECT_EQ(outputText(), heading + "hello\r\n");
    // Hidden by hand after the first line. Later lines still go into the text but must not push
    // the window up again.
    output()->hide();
    trace(TraceSource::DebugLog, {"again"});
    EXPECT_FALSE(outputShown()) << "hidden by the user after the first line";
    EXPECT_EQ(outputText(), heading + "hello\r\nagain\r\n");
}

TEST_F(TraceOutputTest, ATraceLineIsALineOfItsOwnAfterOutputWithoutALastLineBreak) {
    // The compiler's dots end without a line break, so one has to be put in before the heading.
    test.nextRun = ScriptedRun{{"...."}, 0};
    module1.compileAndOpen(7);
    trace(TraceSource::DebugLog, {"hello"});
    EXPECT_EQ(outputText(), "....\r\n" + heading + "hello\r\n");
}

TEST_F(TraceOutputTest, EachPlayerStartHasAHeadingOfItsOwnAndACompileEmptiesTheText) {
    // True sets the window to opening without a compile. Two starts in a row then add to the same
    // text, each with its heading, while the compile further down begins with an empty text.
    module1.setCompileMode(true);
    module1.openInPlayer(7);
    trace(TraceSource::DebugLog, {"run 1"});
    module1.openInPlayer(7);
    trace(TraceSource::DebugLog, {"run 2"});
    EXPECT_EQ(outputText(), heading + "run 1\r\n" + heading + "run 2\r\n");
    module1.setCompileMode(false);
    test.nextRun = ScriptedRun{{"compiled\r\n"}, 0};
    module1.compileAndOpen(7);
    trace(TraceSource::DebugLog, {"run 3"});
    EXPECT_EQ(outputText(), "compiled\r\n" + heading + "run 3\r\n");
}

TEST_F(TraceOutputTest, LinesThatArriveDuringACompileWaitForTheWholeCompilerOutput) {
    module1.openInPlayer(7);
    // Exit code 1 keeps the compile from starting a player, so the lines still come from the one
    // opened before it.
    test.nextRun = ScriptedRun{{"compiling\r\n"}, 1};
    std::string shownDuringRun;
    // Runs in the middle of the compile and notes the text at that moment. The traced line is held
    // back there and follows, with its heading, once the run is over.
    test.nextRun.during = [&] {
        trace(TraceSource::DebugLog, {"still running"});
        shownDuringRun = outputText();
    };
    module1.compileAndOpen(7);
    EXPECT_EQ(shownDuringRun, "compiling\r\n") << "held while the compiler may still print";
    EXPECT_EQ(test.launcher.started.size(), 1u) << "the failed compile opened nothing";
    EXPECT_EQ(outputText(), "compiling\r\n" + heading + "still running\r\n");
}

TEST_F(TraceOutputTest, ATraceLineThatNamesAPlaceOpensItInTheEditorAsAnErrorLineDoes) {
    module1.compileAndOpen(7);
    trace(TraceSource::PlayerOutput, {rufflePrefix + "C:/work/Main.as:12: x is 3"});
    Control& text = (*output())["txtOutputs"];
    // Searches the shown text, where the prefix is already gone, so the place stands at the start
    // of its line.
    const size_t traced = outputText().find("C:/work/Main.as");
    ASSERT_NE(traced, std::string::npos) << outputText();
    EXPECT_TRUE(text.IsLinkLine(textOf(text.text(), textLineAt(text.text(), traced))));
    EXPECT_FALSE(text.IsLinkLine(textOf(text.text(), textLineAt(text.text(), 0)))) << "the heading is no link";
    // Puts the caret inside the path with nothing selected; the double click then acts on the line
    // that holds the caret. The slashes of the traced path come out as backslashes in the file
    // that is opened.
    text.userSetSelection(static_cast<int>(traced) + 2, 0);
    text.userDoubleClick();
    EXPECT_EQ(test.launcher.edited, std::vector<std::string>{R"(C:\work\Main.as)"});
}

TEST_F(TraceOutputTest, LinesAfterQuitBringNoWindowBack) {
    module1.compileAndOpen(7);
    // Quits the program while the launcher double still holds the callback, so lines can arrive
    // after the windows are gone.
    form["schluss"].userClick();
    ASSERT_EQ(test.program.form1.existing(), nullptr);
    trace(TraceSource::DebugLog, {"late"});
    EXPECT_EQ(test.program.form1.existing(), nullptr);
    EXPECT_EQ(output(), nullptr);
}

struct CloseCase {
    const char* description;
    bool switchedOn;  // else the switch is left as it starts
    // Shows the order of asking and starting. With the switch on, three starts give {0, 1, 2}:
    // each request comes before its start, the first even when no player has run yet. Asking after
    // the start would give {1, 2, 3}.
    std::vector<size_t> closeRequests;  // each: how many players had started then
};

void PrintTo(const CloseCase& sample, std::ostream* out) { *out << sample.description; }

class ClosePreviousMovieTest : public TraceOutputTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosePreviousMovieTest, AsksThePlayerStartedLastToCloseBeforeTheNextStarts) {
    if (GetParam().switchedOn) module1.closePreviousMovie = true;
    // Uses the three ways to start a player: after a compile, by a plain open and by a dropped
    // SWF. All have to ask in the same way.
    module1.compileAndOpen(7);
    module1.openInPlayer(7);
    module1.openDroppedSwf(7, R"(C:\clips\drop.swf)");
    EXPECT_EQ(test.launcher.started.size(), 3u);
    EXPECT_EQ(test.launcher.closeRequests, GetParam().closeRequests);
}

INSTANTIATE_TEST_SUITE_P(Switch, ClosePreviousMovieTest,
                         ::testing::Values(CloseCase{"off by default", false, {}}, CloseCase{"on", true, {0, 1, 2}}),
                         test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::ui
