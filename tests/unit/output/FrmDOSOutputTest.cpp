/*
 * Exercises the compiler output window through a whole program built on test doubles. A scripted
 * runner delivers output pieces to the window, which strips escapes, appends the rest to its text
 * box, and sets the shared compileFailed flag when "error" turns up. Other tests close the window
 * and let the next access load it again, to see what it stores in and restores from the settings.
 * Settings must be seeded after the close, because unloading writes the same keys.
 */
#include "ui/output/FrmDOSOutput.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "doubles/TestServices.h"
#include "model/Keys.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

using doubles::ScriptedRun;

// A store that also keeps the order of its writes.
class RecordingSettingsStore : public settings::SettingsStore {
public:
    std::string readSetting(const std::string& application, const std::string& section,
                            const std::string& key) const override {
        return store.readSetting(application, section, key);
    }
    void writeSetting(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& text) override {
        // Noted as section/key=text; the application name is left out, so a test on this list does
        // not notice a wrong one.
        written.push_back(section + "/" + key + "=" + text);
        store.writeSetting(application, section, key, text);
    }
    // Public so that a test can seed values directly, past writeSetting and without adding to the
    // list below.
    settings::MemorySettingsStore store;
    std::vector<std::string> written;
};

// Plays its script like a compiler, then fails before the run returns.
class FailingDOSOutputs : public doubles::ScriptedDOSOutputs {
public:
    FailingDOSOutputs(platform::MessageBoxService& messages, const ScriptedRun& script, std::vector<std::string>& ran,
                      std::exception_ptr failure)
        : ScriptedDOSOutputs(messages, script, ran), failure_(std::move(failure)) {}
    std::string ExecuteCommand(const std::string& commandLine) override {
        // The base plays the script first, so the window has already received the pieces when the
        // failure strikes. The exit status it returns is dropped.
        ScriptedDOSOutputs::ExecuteCommand(commandLine);
        // Does not return, which is why the function needs no return statement.
        std::rethrow_exception(failure_);
    }

private:
    std::exception_ptr failure_;
};

// Records which properties of a control are mirrored to the native side.
struct MirrorRecorder : ControlObserver {
    // The control is ignored, since a recorder is attached to one text box at a time.
    void controlChanged(Control& /*control*/, ControlProperty property) override { mirrored.push_back(property); }
    // Keeps order and repeats, so a test can tell one append from several.
    std::vector<ControlProperty> mirrored;
};

struct Selection {
    int start, length;
    // Lets EXPECT_EQ compare start and length in one step; the operator below prints a caret at 8
    // as "8+0".
    bool operator==(const Selection&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const Selection& selection) {
    return stream << selection.start << "+" << selection.length;
}

class FrmDOSOutputTest : public ::testing::Test {
protected:
    // Asks the program at each use and keeps no reference, because tests close the window and
    // expect the next access to find it loaded again from the settings.
    CompilerOutput& output() { return program.frmDOSOutput(); }
    Control& txtOutputs() { return output()["txtOutputs"]; }
    bool& compileFailed() { return program.module1.compileFailed; }
    Selection selection() { return {txtOutputs().selectionStart(), txtOutputs().selectionLength()}; }
    void run(std::vector<std::string> pieces) {
        // Overwrites the one member that the factory below hands to its runners, so a new script
        // also reaches a window that is already open. The 0 is the exit code.
        nextRun = ScriptedRun{std::move(pieces), 0};
        output().losGehts("mtasc.exe Main.as");
    }

    support::RecordingMessageBox messages;
    RecordingSettingsStore settings;
    doubles::RecordingLauncher launcher;
    ScriptedRun nextRun;
    // The command lines that were run, in order.
    std::vector<std::string> runs;
    std::exception_ptr failure;  // when set before the window loads, its runs fail with it
    doubles::ScriptedDialogs dialogs;
    doubles::CountingBeeper beeper;
    doubles::KnownFiles files;
    doubles::RecordingInstanceClaim instance;
    doubles::ScriptedTextDialog textDialog;
    doubles::FixedWorkingFolder workingFolder;
    doubles::RecordingFolderWatcher folderWatcher;
    doubles::MemoryDebugPlayerConfig debugPlayerConfig;
    // Members are built in the order they are declared, so the doubles must stand above this line
    // and the program below it. At the end the program goes first, while the services it uses
    // still exist.
    ui::Services services{messages, settings, launcher,
                          [this]() -> std::unique_ptr<process::DOSOutputs> {
                              // Looked at when a runner is made, not when the fixture is built.
                              // Setting the failure later has no effect on a runner that already
                              // exists.
                              if (failure) {
                                  return std::make_unique<FailingDOSOutputs>(messages, nextRun, runs, failure);
                              }
                              return std::make_unique<doubles::ScriptedDOSOutputs>(messages, nextRun, runs);
                          },
                          dialogs, beeper, files, instance, textDialog, workingFolder, folderWatcher,
                          debugPlayerConfig};
    app::Program program{nullptr, services};
};

// The flag is expected to depend on the shown text of the whole run, not on how it was cut into
// pieces.
struct ErrorCase {
    const char* what;
    std::vector<std::string> pieces;
    bool failed;
};

// The search is case-sensitive and needs no word boundary, so "2 errors" counts and "ERROR" does
// not. It runs over the shown text: "err", a colour escape and "or" join to "error", while a title
// containing "error" is never shown and so does not count. "err" and "or" with a line break
// between them do not join.
TEST_F(FrmDOSOutputTest, ErrorInTheOutputMarksTheCompileFailed) {
    const ErrorCase cases[] = {
        {"in a piece", {"Main.as:3: characters 4-9 : parse error Unexpected ;\r\n"}, true},
        {"inside a longer word", {"2 errors\r\n"}, true},
        {"split across pieces", {"Main.as:3: parse err", "or Unexpected ;\r\n"}, true},
        {"split after four letters", {"erro", "r"}, true},
        {"split around an empty piece", {"er", "", "ror"}, true},
        {"split into single letters", {"e", "r", "r", "o", "r"}, true},
        {"capitalised only", {"Error: x\r\n", "ERROR\r\n"}, false},
        {"no error at all", {"Warning : unused variable\r\n"}, false},
        {"letters apart", {"err", "\r\nor"}, false},
        {"split by a colour escape", {"Main.as:3: parse err\x1b[1", "mor\x1b[0m\r\n"}, true},
        {"only inside an escape sequence", {"\x1b]0;error\x07" "done\r\n"}, false},
    };
    for (const ErrorCase& sample : cases) {
        // A run sets the flag but does not clear it, so without this reset one failing case would
        // make the later ones look failed.
        compileFailed() = false;
        run(sample.pieces);
        EXPECT_EQ(compileFailed(), sample.failed) << sample.what;
    }
}

TEST_F(FrmDOSOutputTest, RunsDoNotJoinAndTheFlagIsNeverCleared) {
    // Ends in "err" and the next run starts with "or". The flag stays false only if the search
    // forgets the tail of the previous run.
    run({"3 warnings, last one: err"});
    run({"or in the next run is a new text"});
    EXPECT_FALSE(compileFailed());
    // Set by hand to stand for an earlier failure, which the following run without errors must
    // leave in place.
    compileFailed() = true;
    run({"clean\r\n"});
    EXPECT_TRUE(compileFailed());
}

TEST_F(FrmDOSOutputTest, PiecesAreAppendedUnchangedWithTheCaretAtTheEndAndShownOncePerBlock) {
    // Done before the recorder is attached, so that this change of the whole text is not among the
    // recorded ones.
    txtOutputs().setText("before\r\n");
    MirrorRecorder recorder;
    txtOutputs().setObserver(&recorder);
    run({"Main.as:1: first\r\n", "second\n", "", "\r\nthird", "\r"});
    // The recorder is a local and is gone before the fixture's program, so the box must not keep
    // pointing to it.
    txtOutputs().setObserver(nullptr);

    EXPECT_EQ(runs, std::vector<std::string>{"mtasc.exe Main.as"});
    // Lone "\n" and "\r" stay as they came; line ends are neither completed nor merged.
    const std::string expected = "before\r\nMain.as:1: first\r\nsecond\n\r\nthird\r";
    EXPECT_EQ(txtOutputs().text(), expected);
    EXPECT_EQ(txtOutputs().selectionStart(), static_cast<int>(expected.size()));
    EXPECT_EQ(txtOutputs().selectionLength(), 0);
    // Never the whole text again, which would copy it once per piece; the block's five pieces
    // reach the view as one append and one caret move.
    EXPECT_EQ(recorder.mirrored, (std::vector{ControlProperty::TextAppended, ControlProperty::Selection}));
}

// The first run leaves a title open after "error". If that state lived on, "ed" would be swallowed
// as part of the title; as the run ends it, "ed" is shown and joins to "errored".
TEST_F(FrmDOSOutputTest, EscapeSequencesAreNotShownAndARunEndsWhatItLeftOpen) {
    run({"\x1b[31mMain.as\x1b[0", "m:3: parse error\x1b]0;Compil"});
    run({"ed\r\n"});
    EXPECT_EQ(txtOutputs().text(), "Main.as:3: parse errored\r\n");
}

// The box holds 8 characters before the run; the two pieces add 18 and 8, so a caret that follows
// ends at 34.
struct FollowCase {
    const char* description;
    Selection before;  // the user's, in "before\r\n"
    Selection after;   // once a run's pieces have arrived
};
void PrintTo(const FollowCase& sample, std::ostream* out) { *out << sample.description; }

// The base fixture is a plain Test, so the parameter comes in through WithParamInterface and the
// helpers above stay usable.
class FollowTheEndTest : public FrmDOSOutputTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowTheEndTest, OnlyFromTheEndWithNothingSelected) {
    txtOutputs().setText("before\r\n");
    // Goes through the user's path for changing a selection, since the rule under test is about
    // where the user left the caret.
    txtOutputs().userSetSelection(GetParam().before.start, GetParam().before.length);
    run({"Main.as:1: first\r\n", "second\r\n"});
    EXPECT_EQ(selection(), GetParam().after);
}

// Following needs both an empty selection and a caret at the end. {6, 2} reaches the end, as 6 + 2
// = 8, but something is selected, so it stays where it is.
INSTANTIATE_TEST_SUITE_P(Carets, FollowTheEndTest,
                         ::testing::Values(FollowCase{"caret at the end", {8, 0}, {34, 0}},
                                           FollowCase{"caret elsewhere", {2, 0}, {2, 0}},
                                           FollowCase{"selection", {0, 6}, {0, 6}},
                                           FollowCase{"selection up to the end", {6, 2}, {6, 2}},
                                           FollowCase{"caret at the start", {0, 0}, {0, 0}}),
                         test_support::NameFromDescription{});

// Following is decided afresh for each run from the current selection. The texts are 7, 8 and 7
// characters long, so the end moves from 7 to 15 to 22.
TEST_F(FrmDOSOutputTest, TheCaretPutBackAtTheEndAndANewRunsEmptiedTextFollowAgain) {
    run({"first\r\n"});
    txtOutputs().userSetSelection(0, 5);
    run({"second\r\n"});
    EXPECT_EQ(selection(), (Selection{0, 5}));
    txtOutputs().userSetSelection(15, 0);  // Ctrl+End
    run({"third\r\n"});
    EXPECT_EQ(selection(), (Selection{22, 0}));

    // Selects "second", which would stop the following if emptying the text did not take the
    // selection with it.
    txtOutputs().userSetSelection(7, 6);
    txtOutputs().setText("");  // as a compile begins
    run({"next\r\n"});
    EXPECT_EQ(selection(), (Selection{6, 0}));
}

TEST_F(FrmDOSOutputTest, ReportsHowTheLastRunEnded) {
    // Filled in directly because the run helper always scripts exit code 0.
    nextRun = ScriptedRun{{"File not found : Main.as\r\n"}, 1};
    output().losGehts("mtasc.exe Main.as");
    EXPECT_EQ(output().lastExitCode(), 1u);
    EXPECT_TRUE(output().lastRunStarted());

    // The rest of the script stays, including its exit code 1, which must not be reported for a
    // program that never started.
    nextRun.starts = false;
    output().losGehts("missing.exe");
    // Empty instead of 0 or the previous 1, so a caller can tell "did not run" from "ran and
    // returned".
    EXPECT_EQ(output().lastExitCode(), std::nullopt);
    EXPECT_FALSE(output().lastRunStarted());
    // Covers both runs: the first one, although it ended with code 1, showed no message box
    // either.
    ASSERT_EQ(messages.shown.size(), 1u) << "the runner's own report only";
    EXPECT_EQ(messages.shown[0].text, "File or command not found");
}

struct FailureCase {
    std::exception_ptr failure;
    std::string message;
};

TEST_F(FrmDOSOutputTest, AFailureDuringTheRunIsShownOnceInItsForm) {
    // Its text comes from the operating system and can differ between machines, so the expected
    // message is put together from what() and not written out.
    const std::system_error systemFailure(5, std::system_category(), "ReadFile");
    // The number at the end is the error's own code for a system error and a fixed one otherwise.
    // The last case throws an int, which has no text to show and gets a general message.
    const FailureCase cases[] = {
        {std::make_exception_ptr(systemFailure), std::string(systemFailure.what()) + " - system - 5"},
        {std::make_exception_ptr(std::runtime_error("pipe broke")), "pipe broke - Korvel - 51"},
        {std::make_exception_ptr(std::bad_alloc()), "Out of memory - Korvel - 7"},
        {std::make_exception_ptr(42), "Unknown failure - Korvel - 51"},
    };
    for (const FailureCase& sample : cases) {
        failure = sample.failure;
        messages.shown.clear();
        compileFailed() = false;
        // Must come after the failure is set and before the run: the next access loads the window
        // anew, and only then is a runner made that carries this failure.
        output().close();
        run({"a type error so far\r\n"});
        ASSERT_EQ(messages.shown.size(), 1u) << sample.message;
        EXPECT_EQ(messages.shown[0].text, sample.message);
        EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::None);
        // Output that came before the failure is kept. Nothing from the previous case is left, as
        // the reloaded window starts with an empty box.
        EXPECT_EQ(txtOutputs().text(), "a type error so far\r\n");
        // The word "error" arrived before the failure, and the broken run must still leave the
        // compile marked as failed.
        EXPECT_TRUE(compileFailed());
    }
}

// The menu items that show a tick, in menu order.
std::vector<std::string> tickedTextSizes(Window& window) {
    std::vector<std::string> ticked;
    for (const char* item : {"klein", "mittel", "gross"}) {
        if (window[item].checked()) ticked.push_back(item);
    }
    return ticked;
}

TEST_F(FrmDOSOutputTest, TheChosenTextSizeAloneIsTickedAndComesBackWhenTheWindowOpensAgain) {
    EXPECT_EQ(txtOutputs().fontSize(), 8.25);
    EXPECT_EQ(txtOutputs().design().font.name, "Courier New");
    EXPECT_EQ(tickedTextSizes(output()), std::vector<std::string>{}) << "the initial size is none of the menu's";
    // "mittel" comes last on purpose: the size chosen last is the one stored at close and expected
    // back after the reload.
    for (const auto& [item, points] : {std::pair{"klein", 8.0}, {"mittel", 10.0}, {"gross", 12.0}, {"mittel", 10.0}}) {
        output()[item].userClick();
        EXPECT_EQ(txtOutputs().fontSize(), points) << item;
        EXPECT_EQ(tickedTextSizes(output()), std::vector<std::string>{item});
    }
    output().close();
    EXPECT_EQ(txtOutputs().fontSize(), 10.0);
    EXPECT_EQ(tickedTextSizes(output()), std::vector<std::string>{"mittel"});
}

// The stored text has to match exactly "8", "10" or "12". Near misses such as " 10" or "010" are
// not converted but fall back to 8.25, with no item ticked.
TEST_F(FrmDOSOutputTest, LoadTakesOnlyATextSizeTheProgramWrites) {
    const struct {
        const char* stored;
        double points;
        const char* ticked;  // null: none
    } cases[] = {
        {"8", 8, "klein"}, {"10", 10, "mittel"}, {"12", 12, "gross"}, {"", 8.25, nullptr},
        {"8.25", 8.25, nullptr}, {"9", 8.25, nullptr}, {" 10", 8.25, nullptr}, {"12 ", 8.25, nullptr},
        {"010", 8.25, nullptr}, {"gross", 8.25, nullptr}, {"-12", 8.25, nullptr}, {"1", 8.25, nullptr},
    };
    for (const auto& sample : cases) {
        // Closing writes textSize3 itself, so it has to happen before the sample is stored. The
        // window loads again at the first access below.
        output().close();
        settings.store.writeSetting("Wendrik", "Settings", "textSize3", sample.stored);
        EXPECT_EQ(txtOutputs().fontSize(), sample.points) << '"' << sample.stored << '"';
        EXPECT_EQ(tickedTextSizes(output()),
                  sample.ticked ? std::vector<std::string>{sample.ticked} : std::vector<std::string>{})
            << '"' << sample.stored << '"';
    }
}

// The box is 100 narrower and 680 lower than the window: 3000 x 4500 gives 2900 x 3820, and 101 x
// 681 leaves 1 x 1. At 60 x 300 both differences are negative and become 0.
TEST_F(FrmDOSOutputTest, TextBoxFollowsTheWindowsSizeAndNeverGoesNegative) {
    const struct {
        int width, height;
        Rect text;
    } cases[] = {{3000, 4500, {0, 0, 2900, 3820}}, {101, 681, {0, 0, 1, 1}}, {60, 300, {0, 0, 0, 0}}};
    for (const auto& sample : cases) {
        output().setWidth(sample.width);
        output().setHeight(sample.height);
        const Rect& place = txtOutputs().place();
        EXPECT_EQ((std::vector{place.left, place.top, place.width, place.height}),
                  (std::vector{sample.text.left, sample.text.top, sample.text.width, sample.text.height}))
            << sample.width << " x " << sample.height;
    }
}

// Width and height are judged separately: with "3600" and an empty height, the width is restored
// and the height stays at its initial 3000.
TEST_F(FrmDOSOutputTest, LoadRestoresTheStoredSizeOnly) {
    const struct {
        const char* width;
        const char* height;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {"", "", 2430, 3000},          // nothing stored: the initial size
        {"3600", "4800", 3600, 4800},  // as written at unload
        {"3600", "", 3600, 3000},
        {"wide", "12.5", 2430, 3000},  // not what the program writes
        {"-3600", "0", 2430, 3000},
    };
    for (const auto& sample : cases) {
        output().close();
        settings.store.writeSetting("Wendrik", "Settings", "width3", sample.width);
        settings.store.writeSetting("Wendrik", "Settings", "height3", sample.height);
        // A stored position that must be ignored: the left edge is expected at 12885, not at 100.
        settings.store.writeSetting("Wendrik", "Position", "x3", "100");
        const Rect& frame = output().frame();
        EXPECT_EQ((std::vector{frame.left, frame.top, frame.width, frame.height}),
                  (std::vector{12885, 2040, sample.expectedWidth, sample.expectedHeight}))
            << sample.width << " x " << sample.height;
        // The box already fits the restored width without a resize by the user, for example 2430 -
        // 100 = 2330.
        EXPECT_EQ(txtOutputs().place().width, sample.expectedWidth - 100);
    }
}

TEST_F(FrmDOSOutputTest, UnloadWritesPlaceSizeAndTextSizeInOrder) {
    output().userMoved({-450, 1200, 3600, 4815});
    // Moving the window loaded it first; clearing here leaves just what the close writes.
    settings.written.clear();
    output().close();
    EXPECT_EQ(settings.written,
              (std::vector<std::string>{"Position/x3=-450", "Position/y3=1200", "Settings/width3=3600",
                                        "Settings/height3=4815", "Settings/textSize3="}))
        << "no text size chosen";
    EXPECT_EQ(output().frame().width, 3600) << "the next load restores the size";
    for (const auto& [item, stored] : {std::pair{"gross", "12"}, {"klein", "8"}, {"mittel", "10"}}) {
        // The window was closed before this, so the click also loads it again.
        output()[item].userClick();
        settings.written.clear();
        output().close();
        // Has to stop the test on a wrong count, because back() on an empty list is undefined.
        ASSERT_EQ(settings.written.size(), 5u);
        EXPECT_EQ(settings.written.back(), std::string("Settings/textSize3=") + stored);
    }
}

TEST_F(FrmDOSOutputTest, F5ArmsTheMainWindowsTimerAndCtrlReturnRunsTheShortcut) {
    Control& timer = program.form1()["Timer1"];
    // F5 works whatever modifier is held, unlike the return key below.
    for (const int shift : {0, shiftMask, ctrlMask, altMask}) {
        // Disarmed before each key press, so that an earlier press cannot make a later one pass.
        timer.setEnabled(false);
        output().keyDown(keyF5, shift);
        EXPECT_TRUE(timer.enabled()) << "shift state " << shift;
    }
    timer.setEnabled(false);
    // The shift state must be exactly Ctrl: without it, or with Shift or Alt added, the key does
    // nothing.
    for (const int shift : {0, ctrlMask | shiftMask, ctrlMask | altMask}) output().keyDown(keyReturn, shift);
    EXPECT_TRUE(messages.shown.empty());
    output().keyDown(keyReturn, ctrlMask);
    // The empty options window cannot compile: the shortcut reports that at once.
    EXPECT_EQ(messages.shown.size(), 1u);
    // The shortcut acts directly and does not go through the timer that F5 arms.
    EXPECT_FALSE(timer.enabled());
}

}  // namespace
}  // namespace korvel::ui
