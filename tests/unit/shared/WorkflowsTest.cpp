/*
 * Drives the program model through test doubles, from a button click or a module1 call to the
 * compiler run and the player start, and checks what was recorded on the way. The fixture fills
 * the path fields with usable values; a test then changes some of them, scripts the next compiler
 * run through nextRun, acts, and reads the recorded command lines, player starts and messages. The
 * script has to be in place before the action, because the run is over when the call that asked
 * for it returns. Parameterised suites repeat one flow over tables of wrong fields, given files,
 * padded paths and actions that arrive during a run.
 */
#include <gtest/gtest.h>

#include <utility>

#include "doubles/TestServices.h"
#include "model/Keys.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

using doubles::ScriptedRun;

// A program whose inputs all look right, in compile mode.
class WorkflowsTest : public ::testing::Test {
protected:
    // Leaves textSwfFind alone, so a test that picks Option1 has to give that field a path before
    // it compiles.
    WorkflowsTest() {
        form["Text1"].setText(R"(C:\mtasc\mtasc.exe)");
        form["textAs"].setText(R"(C:\work\Main.as)");
        form["textSwfSave"].setText(R"(C:\work\movie.swf)");
        // The three players differ in their folder, so fp6, fp7 or fp8 in a recorded start tells
        // which player field was read.
        for (const char* version : {"6", "7", "8"}) {
            form[std::string("textPlayer") + version].setText(std::string(R"(C:\fp)") + version + R"(\SAFlashPlayer.exe)");
        }
        // Differs from the movie.swf in textSwfSave, so a recorded start also tells which of the
        // two fields supplied the SWF.
        form["textNoCompile"].setText(R"(C:\work\other.swf)");
    }
    // Null while the output window is not loaded, which is why the two helpers below test it
    // before they read from it.
    CompilerOutput* output() { return test.program.frmDOSOutput.existing(); }
    // A window that is not loaded reads as empty text, so an empty result alone does not prove
    // that the window exists.
    std::string outputText() { return output() ? (*output())["txtOutputs"].text() : std::string(); }
    bool outputShown() { return output() && output()->visible(); }
    const std::vector<std::string>& started() const { return test.launcher.started; }
    const std::vector<support::ShownMessage>& messages() const { return test.messages.shown; }

    // Has to stay declared before form and module1: members are initialised in the order of
    // declaration, and both references are bound to parts of this object.
    doubles::TestProgram test;
    ui::Window& form = test.form1;
    Module1& module1 = test.program.module1;
};

TEST_F(WorkflowsTest, CompileAndOpenRunsTheCompilerThenThePlayer) {
    // A scripted run lists the pieces of output in order and then the exit code; this one prints
    // nothing and ends with 0.
    test.nextRun = ScriptedRun{{}, 0};
    form["open7"].userClick();
    // Has to be an ASSERT, since the next line reads element 0 and must not be reached with an
    // empty list.
    ASSERT_EQ(test.compilerRuns.size(), 1u);
    EXPECT_EQ(test.compilerRuns[0], module1.commandLine);
    EXPECT_EQ(started(), std::vector<std::string>{R"(C:\fp7\SAFlashPlayer.exe C:\work\movie.swf)"});
    EXPECT_FALSE(outputShown()) << "no output, no window";
    EXPECT_TRUE(messages().empty());
}

TEST_F(WorkflowsTest, OutputWithErrorShowsTheWindowAndStartsNoPlayer) {
    // The word error is cut in two, "err" at the end of one piece and "or" at the start of the
    // next, so neither piece holds it and only the joined output does.
    test.nextRun = ScriptedRun{{"Main.as:3: characters 1-4 : parse err", "or Unexpected ;\r\n"}, 1};
    module1.compileAndOpen(6);
    EXPECT_TRUE(outputShown());
    EXPECT_TRUE(module1.compileFailed);
    EXPECT_TRUE(started().empty());
}

TEST_F(WorkflowsTest, FailureCodeWithoutErrorStartsNoPlayer) {
    // The text does not contain the word error, so the exit code of 1 is the one sign of failure,
    // and it has to be enough to hold back the player.
    test.nextRun = ScriptedRun{{"File not found : Main.as\r\n"}, 1};
    module1.compileAndOpen(8);
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(outputShown());
    EXPECT_EQ(outputText(), "File not found : Main.as\r\n");
}

TEST_F(WorkflowsTest, SilentFailureSaysWhichCodeTheCompilerEndedWith) {
    // With nothing printed and a code other than 0, the program writes a line of its own into the
    // output window and shows it; otherwise the user would see no reason why the player stays
    // away.
    test.nextRun = ScriptedRun{{}, 2};
    module1.compileAndOpen(8);
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(outputShown());
    EXPECT_EQ(outputText(), "The compiler ended with exit code 2.\r\n");
}

TEST_F(WorkflowsTest, ACrashedCompilersStatusIsWrittenInHexadecimal) {
    // Code 2 in the test above is written in decimal. This status has to appear as 0x and capital
    // hexadecimal digits, not as 3221225477.
    test.nextRun = ScriptedRun{{}, 0xC0000005};
    module1.compileAndOpen(8);
    EXPECT_TRUE(started().empty());
    EXPECT_EQ(outputText(), "The compiler ended with exit code 0xC0000005.\r\n");
}

TEST_F(WorkflowsTest, CompilerThatCannotStartCountsAsFailed) {
    // The process does not even come up, so there is neither output nor an exit code. The failure
    // is told in a message and the output window stays hidden.
    test.nextRun.starts = false;
    module1.compileAndOpen(7);
    EXPECT_TRUE(started().empty());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "File or command not found");
    EXPECT_FALSE(outputShown());
}

TEST_F(WorkflowsTest, OutputWindowStaysShownWhenTheNextCompilePrintsNothing) {
    // Output that lacks the word error and ends with code 0 brings up the window but still counts
    // as success, so the player starts as well.
    test.nextRun = ScriptedRun{{"Warning : unused\r\n"}, 0};
    module1.compileAndOpen(7);
    ASSERT_TRUE(outputShown());
    // The second run has to clear the text of the first without hiding the window. Both runs
    // succeed, which makes two player starts in all.
    test.nextRun = ScriptedRun{{}, 0};
    module1.compileAndOpen(7);
    EXPECT_TRUE(outputShown());
    EXPECT_EQ(outputText(), "");
    EXPECT_EQ(started().size(), 2u);
}

TEST_F(WorkflowsTest, ExistingSwfModeOpensTheExistingFile) {
    // Option1 moves the SWF target from textSwfSave to textSwfFind, so the player has to get
    // old.swf and not movie.swf.
    form["Option1"].userClick();
    form["textSwfFind"].setText(R"(C:\work\old.swf)");
    module1.compileAndOpen(6);
    EXPECT_EQ(started(), std::vector<std::string>{R"(C:\fp6\SAFlashPlayer.exe C:\work\old.swf)"});
}

TEST_F(WorkflowsTest, PathsWithBlanksReachThePlayerWhole) {
    form["textPlayer7"].setText(R"(C:\Program Files\Flash 7\SAFlashPlayer.exe)");
    form["textSwfSave"].setText(R"(C:\my work\movie.swf)");
    module1.compileAndOpen(7);
    // Each path that holds a blank is put in quotes on its own. Without them the player would see
    // its argument broken at the blank in "my work".
    EXPECT_EQ(started(),
              std::vector<std::string>{R"("C:\Program Files\Flash 7\SAFlashPlayer.exe" "C:\my work\movie.swf")"});
}

TEST_F(WorkflowsTest, PlayerThatCannotStartIsReportedWithPathAndReason) {
    // With a failure text set, the launcher double refuses the start. The program has to pass that
    // text on, on a line of its own below the path.
    test.launcher.failure = "The system cannot find the file specified.";
    module1.openInPlayer(8);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "The Flash Player could not be started: C:\\fp8\\SAFlashPlayer.exe\r\n"
                                  "The system cannot find the file specified.");
    EXPECT_EQ(messages()[0].icon, platform::MessageIcon::None);
}

// One field with a wrong text, and the message and tab that must follow. The flag compile chooses
// between the bar's compile buttons and its open-only buttons.
struct ReportCase {
    const char* description;
    // Receives the wrong text and is also the one control that may ask for the focus afterwards.
    const char* field;
    const char* text;
    std::int16_t version;
    bool compile;
    const char* message;
    // Index of the tab that holds the field: 0 for the compiler, source and target fields, 3 for
    // the players and the open-only SWF.
    int tab;
    bool existingSwf = false;  // the SWF target is the existing file's field
};

// GoogleTest finds this function through the type of its argument and prints the description for a
// failing case; without it the raw bytes of the struct would appear.
void PrintTo(const ReportCase& report, std::ostream* out) { *out << report.description; }

// The native side as far as the focus goes: the controls asked for it, in order.
struct FocusRequests : ControlObserver {
    // The actions change other properties too, such as visibility. Only requests for the focus are
    // kept, so that the list can be compared with a single name.
    void controlChanged(Control& control, ControlProperty property) override {
        if (property == ControlProperty::Focus) asked.push_back(control.name());
    }
    std::vector<std::string> asked;
};

class ReportTest : public WorkflowsTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportTest, ReportsThenShowsTheMainWindowOnTheFieldsTabWithTheFocusInIt) {
    const ReportCase& report = GetParam();
    if (report.existingSwf) form["Option1"].userClick();
    form[report.field].setText(report.text);
    // Attached after the option and the field are set, so the list holds only what the steps from
    // here on ask for.
    FocusRequests focus;
    for (Control* control : form.controls()) control->setObserver(&focus);
    form["miniOpen"].userClick();  // the bar in front, the main window hidden
    ASSERT_FALSE(form.visible());
    if (report.compile) {
        test.program.miniBar()["open" + std::to_string(report.version)].userClick();
    } else {
        // The argument is the state of the no-compile checkbox, not of compileMode: true brings
        // out the openPlayer buttons and turns compiling off.
        module1.setCompileMode(true);
        test.program.miniBar()["openPlayer" + std::to_string(report.version)].userClick();
    }
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, report.message);
    EXPECT_EQ(messages()[0].icon, platform::MessageIcon::None);
    EXPECT_FALSE(test.program.miniBar().visible());
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form["SSTab1"].currentTab(), report.tab);
    EXPECT_EQ(focus.asked, std::vector<std::string>{report.field});
    // The paths are checked before anything runs. In the "player 6" case the compiler's own inputs
    // are usable, and still the wrong player path has to keep the compiler from running.
    EXPECT_TRUE(test.compilerRuns.empty());
    EXPECT_TRUE(started().empty());
}

// Capital endings such as p.EXE and a.SWF are among the texts turned down in a field, while a file
// given by name may end in .SWF, as a case of GivenFileTest shows.
INSTANTIATE_TEST_SUITE_P(
    Reports, ReportTest,
    ::testing::Values(
        ReportCase{"compiler", "Text1", R"(C:\MTASC.EXE)", 7, true, "Please enter correct path to mttasc.exe!", 0},
        ReportCase{"source", "textAs", "Main.txt", 7, true, "Please enter correct path to ActionScript source file!",
                   0},
        ReportCase{"target", "textSwfSave", "movie.sw", 7, true, "Please enter correct path to target SWF file!", 0},
        ReportCase{"existing target", "textSwfFind", "old.sw", 7, true,
                   "Please enter correct path to target SWF file!", 0, true},
        ReportCase{"player 6", "textPlayer6", "player", 6, true, "Please enter correct path to FlashPlayer 6!", 3},
        ReportCase{"player 8 open only", "textPlayer8", "p.EXE", 8, false,
                   "Please enter correct path to FlashPlayer 8!", 3},
        ReportCase{"open-only SWF", "textNoCompile", "a.SWF", 7, false, "Please enter correct path for SWF file!",
                   3}),
    test_support::NameFromDescription{});

TEST_F(WorkflowsTest, ACompilerAndASourceBothWrongReportOnlyTheCompiler) {
    // Both fields are wrong but one message is expected: the check stops at the first wrong path,
    // and the compiler comes before the source.
    form["Text1"].setText("x");
    form["textAs"].setText("y");
    module1.compileAndOpen(7);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Please enter correct path to mttasc.exe!");
}

TEST_F(WorkflowsTest, DroppedSwfOpensAndIsRememberedOnlyWithAUsablePlayer) {
    module1.openDroppedSwf(7, R"(C:\clips\drop.swf)");
    EXPECT_EQ(started(), std::vector<std::string>{R"(C:\fp7\SAFlashPlayer.exe C:\clips\drop.swf)"});
    EXPECT_EQ(form["textNoCompile"].text(), R"(C:\clips\drop.swf)");

    // This drop is refused for its player, so textNoCompile has to keep drop.swf from the first
    // one. The field may change only once the player's path has passed its check.
    form["textPlayer6"].setText("nothing");
    module1.openDroppedSwf(6, R"(C:\clips\other.swf)");
    EXPECT_EQ(started().size(), 1u);
    EXPECT_EQ(form["textNoCompile"].text(), R"(C:\clips\drop.swf)");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Please enter correct path to FlashPlayer 6!");
}

TEST_F(WorkflowsTest, CompileModeSwapsTheButtonsOfBothWindows) {
    ui::Window& bar = test.program.miniBar();
    // Lists the visible ones of the six player buttons in a fixed order, so one comparison proves
    // both that the right three are shown and that the other three are hidden.
    auto shownSet = [](ui::Window& window) {
        std::string shown;
        for (const char* name : {"open6", "open7", "open8", "openPlayer6", "openPlayer7", "openPlayer8"}) {
            if (window[name].visible()) shown += std::string(name) + " ";
        }
        return shown;
    };
    EXPECT_TRUE(module1.compileMode);
    EXPECT_EQ(shownSet(form), "open6 open7 open8 ");
    EXPECT_EQ(shownSet(bar), "open6 open7 open8 ");
    form["checkNoCompile"].userClick();
    EXPECT_FALSE(module1.compileMode);
    EXPECT_EQ(shownSet(form), "openPlayer6 openPlayer7 openPlayer8 ");
    EXPECT_EQ(shownSet(bar), "openPlayer6 openPlayer7 openPlayer8 ");
    // This button is not one of the swapped ones and has to stay visible in either mode.
    EXPECT_TRUE(bar["mainOpen"].visible());
    // The mode can change by the checkbox or by this call. The call has to set the checkbox back
    // to 0 as well, or the box and the buttons would disagree.
    module1.setCompileMode(false);
    EXPECT_EQ(form["checkNoCompile"].value(), 0);
    EXPECT_EQ(shownSet(bar), "open6 open7 open8 ");
}

TEST_F(WorkflowsTest, OpenOnlyModeOpensTheOpenOnlyFile) {
    module1.setCompileMode(true);
    form["openPlayer6"].userClick();
    EXPECT_TRUE(test.compilerRuns.empty());
    EXPECT_EQ(started(), std::vector<std::string>{R"(C:\fp6\SAFlashPlayer.exe C:\work\other.swf)"});
}

// A file the program is given by name, in compile or open-only mode, with or without a shortcut
// player chosen.
struct GivenFileCase {
    const char* description;
    const char* path;
    bool openOnly;
    int shortcutIndex;  // in the list of players 6, 7, 8; -1 none
    // Expected text of textAs: the given path for a source file, and the fixture's Main.as when
    // the file is of another kind.
    const char* sourceAfter;
    int compiles;
    // The exact list of player starts; an empty one means that no player may start.
    std::vector<std::string> started;
};

void PrintTo(const GivenFileCase& given, std::ostream* out) { *out << given.description; }

class GivenFileTest : public WorkflowsTest, public ::testing::WithParamInterface<GivenFileCase> {};

TEST_P(GivenFileTest, ASourceRunsTheShortcutActionAndASwfOpensInTheShortcutPlayer) {
    const GivenFileCase& given = GetParam();
    // Scripted for each case, although only a case with compiles at 1 makes use of it.
    test.nextRun = ScriptedRun{{}, 0};
    module1.setCompileMode(given.openOnly);
    form["comboPlayer"].setListIndex(given.shortcutIndex);
    module1.openGivenFile(given.path);
    EXPECT_EQ(form["textAs"].text(), given.sourceAfter);
    EXPECT_EQ(static_cast<int>(test.compilerRuns.size()), given.compiles);
    // Read only where a run is expected, because the list has no element 0 in the other cases.
    if (given.compiles) EXPECT_NE(test.compilerRuns[0].find(given.path), std::string::npos);
    EXPECT_EQ(started(), given.started);
    EXPECT_TRUE(messages().empty());
}

// The index counts through players 6, 7 and 8, so 2 in the first case means player 8 and fp8 in
// the expected start. With -1 a source still goes into textAs, but nothing runs.
INSTANTIATE_TEST_SUITE_P(
    ByName, GivenFileTest,
    ::testing::Values(
        GivenFileCase{"source file compiles and opens in the shortcut player", R"(C:\src\Game.as)", false, 2,
                      R"(C:\src\Game.as)", 1, {R"(C:\fp8\SAFlashPlayer.exe C:\work\movie.swf)"}},
        GivenFileCase{"source file in open only mode opens the open only SWF as Ctrl Return does",
                      R"(C:\src\Game.as)", true, 0, R"(C:\src\Game.as)", 0,
                      {R"(C:\fp6\SAFlashPlayer.exe C:\work\other.swf)"}},
        GivenFileCase{"source file without a shortcut player only goes into the field", R"(C:\src\Game.as)",
                      false, -1, R"(C:\src\Game.as)", 0, {}},
        GivenFileCase{"SWF file opens in the shortcut player without a compile", R"(C:\clips\intro clip.swf)",
                      false, 0, R"(C:\work\Main.as)", 0, {R"(C:\fp6\SAFlashPlayer.exe "C:\clips\intro clip.swf")"}},
        GivenFileCase{"SWF file in capitals opens too", R"(C:\clips\INTRO.SWF)", true, 1, R"(C:\work\Main.as)", 0,
                      {R"(C:\fp7\SAFlashPlayer.exe C:\clips\INTRO.SWF)"}},
        GivenFileCase{"SWF file without a shortcut player opens nothing", R"(C:\clips\intro.swf)", false, -1,
                      R"(C:\work\Main.as)", 0, {}},
        GivenFileCase{"another ending changes nothing", R"(C:\src\notes.txt)", false, 1, R"(C:\work\Main.as)", 0,
                      {}}),
    test_support::NameFromDescription{});

// Decides which SWF field is read: textSwfSave for Compile, textSwfFind for ExistingSwf, and
// textNoCompile for OpenOnly, which runs no compiler.
enum class Mode { Compile, ExistingSwf, OpenOnly };

// A path field's text quoted as Explorer's "Copy as path" gives it, or with blanks left from a
// paste around its bare path.
struct PaddedCase {
    const char* description;
    const char* field;
    const char* before;  // typed before the field's bare path
    const char* after;   // and after it
    Mode mode;
    std::int16_t version;
};

void PrintTo(const PaddedCase& padded, std::ostream* out) { *out << padded.description; }

// Every option that reads a path is on, with a usable bare path.
class PaddedPathTest : public WorkflowsTest, public ::testing::WithParamInterface<PaddedCase> {
protected:
    // GetParam may be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    PaddedPathTest() {
        form["textSwfFind"].setText(R"(C:\work\old.swf)");
        form["textPath1"].setText(R"(C:\work\classes\)");
        form["textExclude"].setText(R"(C:\work\exclude.txt)");
        form["CheckPath"].userClick();
        form["checkExclude"].userClick();
        if (GetParam().mode == Mode::ExistingSwf) form["Option1"].userClick();
        if (GetParam().mode == Mode::OpenOnly) module1.setCompileMode(true);
    }
    // Both halves of the test go through this one action, so a difference between their records
    // can come only from the padding.
    void act() {
        if (GetParam().mode == Mode::OpenOnly) {
            module1.openInPlayer(GetParam().version);
        } else {
            module1.compileAndOpen(GetParam().version);
        }
    }
};

TEST_P(PaddedPathTest, ChecksCompilesAndStartsAsTheBarePathAndTheFieldKeepsTheTypedText) {
    const PaddedCase& padded = GetParam();
    // The first pass uses the bare paths; its records are the reference for the second.
    act();
    ASSERT_TRUE(messages().empty()) << messages()[0].text;
    // Takes the records and leaves empty lists behind, so the second pass starts from nothing and
    // can be compared as a whole.
    const std::vector<std::string> bareRuns = std::exchange(test.compilerRuns, {});
    const std::vector<std::string> bareStarts = std::exchange(test.launcher.started, {});
    // Without this check, two passes that both started no player would compare as equal.
    ASSERT_EQ(bareStarts.size(), 1u);

    const std::string typed = padded.before + form[padded.field].text() + padded.after;
    form[padded.field].setText(typed);
    act();

    ASSERT_TRUE(messages().empty()) << messages()[0].text;
    EXPECT_EQ(test.compilerRuns, bareRuns);
    EXPECT_EQ(started(), bareStarts);
    // The padding is dropped from the value that is used, and the field itself must not be
    // rewritten.
    EXPECT_EQ(form[padded.field].text(), typed);
}

// In "source with blanks inside its quotes" the field has a blank, a quote and a blank on either
// side of the path, so blanks have to go outside the quotes and again inside them. Tabs count as
// blanks too.
INSTANTIATE_TEST_SUITE_P(
    Fields, PaddedPathTest,
    ::testing::Values(
        PaddedCase{"compiler copied as path with a trailing blank", "Text1", "\"", "\" ", Mode::Compile, 7},
        PaddedCase{"compiler with blanks and a tab around it", "Text1", "  ", "\t", Mode::Compile, 7},
        PaddedCase{"source copied as path", "textAs", "\"", "\"", Mode::Compile, 7},
        PaddedCase{"source with blanks inside its quotes", "textAs", " \" ", " \" ", Mode::Compile, 7},
        PaddedCase{"new SWF target quoted", "textSwfSave", "\"", "\"  ", Mode::Compile, 7},
        PaddedCase{"existing SWF target quoted", "textSwfFind", "\t\"", "\"", Mode::ExistingSwf, 7},
        PaddedCase{"player 6 quoted", "textPlayer6", "\"", "\"", Mode::Compile, 6},
        PaddedCase{"player 7 with a trailing blank", "textPlayer7", "", " ", Mode::Compile, 7},
        PaddedCase{"player 8 quoted in open-only mode", "textPlayer8", "\"", "\" ", Mode::OpenOnly, 8},
        PaddedCase{"open-only SWF copied as path", "textNoCompile", "\"", "\"", Mode::OpenOnly, 7},
        PaddedCase{"open-only SWF with blanks around", "textNoCompile", "  ", "  ", Mode::OpenOnly, 6}),
    test_support::NameFromDescription{});

// What the user asks for while a compile runs.
struct DuringRunCase {
    const char* description;
    // Called in the middle of the scripted run, while the compile is still going on.
    std::function<void(app::Program& program)> ask;
};

void PrintTo(const DuringRunCase& during, std::ostream* out) { *out << during.description; }

class ActionDuringRunTest : public WorkflowsTest, public ::testing::WithParamInterface<DuringRunCase> {};

TEST_P(ActionDuringRunTest, IsIgnoredAndTheRunOpensItsOwnPlayerOnce) {
    test.nextRun = ScriptedRun{{"Warning : unused\r\n"}, 0};
    // Once: a second run that the action started would ask again.
    test.nextRun.during = [this, asked = false]() mutable {
        // The exchange returns the old value and stores true: the first call sees false and asks,
        // a later one sees true and does nothing. The flag lasts from call to call because it
        // belongs to the mutable lambda.
        if (!std::exchange(asked, true)) GetParam().ask(test.program);
    };
    form["open7"].userClick();
    EXPECT_EQ(test.compilerRuns.size(), 1u);
    EXPECT_EQ(started(), std::vector<std::string>{R"(C:\fp7\SAFlashPlayer.exe C:\work\movie.swf)"});
    EXPECT_FALSE(form["Timer1"].enabled()) << "no shortcut armed for later";
    // A SWF dropped or handed over during the run must not be remembered for later either.
    EXPECT_EQ(form["textNoCompile"].text(), R"(C:\work\other.swf)");
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(module1.compiling());
}

// The rows reach the program by different routes, namely buttons, keys, a drop and files handed
// over, and each has to be turned away while the run is on.
INSTANTIATE_TEST_SUITE_P(
    DuringARun, ActionDuringRunTest,
    ::testing::Values(
        DuringRunCase{"player button of the main window", [](app::Program& p) { p.form1()["open6"].userClick(); }},
        DuringRunCase{"player button of the bar", [](app::Program& p) { p.miniBar()["open8"].userClick(); }},
        DuringRunCase{"open-only player button", [](app::Program& p) { p.form1()["openPlayer6"].userClick(); }},
        DuringRunCase{"Ctrl+Return in the main window",
                      [](app::Program& p) { p.form1().keyDown(keyReturn, ctrlMask); }},
        DuringRunCase{"Ctrl+Return on the bar", [](app::Program& p) { p.miniBar().keyDown(keyReturn, ctrlMask); }},
        DuringRunCase{"F5 in the output window", [](app::Program& p) { p.frmDOSOutput().keyDown(keyF5, 0); }},
        DuringRunCase{"SWF dropped on the bar",
                      [](app::Program& p) {
                          int effect = 0;
                          p.miniBar()["openPlayer6"].OLEDragDrop(DropData{{{R"(C:\clips\drop.swf)"}}}, effect);
                      }},
        DuringRunCase{"source file handed over",
                      [](app::Program& p) { p.module1.openGivenFile(R"(C:\work\Other.as)"); }},
        DuringRunCase{"SWF file handed over",
                      [](app::Program& p) { p.module1.openGivenFile(R"(C:\clips\drop.swf)"); }}),
    test_support::NameFromDescription{});

class ClosingDuringRunTest : public WorkflowsTest, public ::testing::WithParamInterface<DuringRunCase> {};

TEST_P(ClosingDuringRunTest, EndsTheRunAndOpensNoPlayer) {
    // This output and code would count as success, so the closing alone has to keep the player
    // from starting.
    test.nextRun = ScriptedRun{{"Compiling\r\n"}, 0};
    test.nextRun.during = [this] { GetParam().ask(test.program); };
    form["open7"].userClick();
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(messages().empty());
    // Asked through the program and not through form, since that reference names a window that is
    // gone by now. The click began in that same window, so it is unloaded before the click
    // returns.
    EXPECT_EQ(test.program.form1.existing(), nullptr);
    EXPECT_EQ(test.program.frmDOSOutput.existing(), nullptr);
    EXPECT_FALSE(module1.compiling());
}

INSTANTIATE_TEST_SUITE_P(
    DuringARun, ClosingDuringRunTest,
    ::testing::Values(DuringRunCase{"Quit", [](app::Program& p) { p.form1()["schluss"].userClick(); }},
                      DuringRunCase{"closing the main window", [](app::Program& p) { p.form1().userClose(); }},
                      DuringRunCase{"closing the bar", [](app::Program& p) { p.miniBar().userClose(); }}),
    test_support::NameFromDescription{});

TEST_F(WorkflowsTest, ClosingTheOutputWindowDuringARunHidesItAndTheRunGoesOn) {
    test.nextRun = ScriptedRun{{"Warning : unused\r\n"}, 0};
    // Starts as true so that the check below fails if the callback is never reached.
    bool shownAfterClose = true;
    test.nextRun.during = [&] {
        output()->userClose();
        shownAfterClose = output()->visible();
    };
    module1.compileAndOpen(7);
    EXPECT_FALSE(shownAfterClose);
    ASSERT_NE(output(), nullptr) << "still loaded";
    EXPECT_EQ(outputText(), "Warning : unused\r\n");
    EXPECT_EQ(started().size(), 1u);

    // The same close box unloads the window now that no run needs it.
    output()->userClose();
    EXPECT_EQ(output(), nullptr) << "between runs the close box closes it";
}

}  // namespace
}  // namespace korvel::ui
