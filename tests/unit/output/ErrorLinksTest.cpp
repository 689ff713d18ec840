/*
 * Checks how error lines in the compiler's output window lead to the source file. A scripted run
 * fills txtOutputs, the test places the caret, and a double click, F4, Enter or the context menu
 * acts on the line found there. An editor command line from the settings ends up in
 * launcher.started, a file opened through its edit action in launcher.edited, and refusals in the
 * recorded messages or questions. Caret positions are computed from the text of the output
 * constant, so the view has to show exactly that text. The later tests cover the dialog that
 * stores the editor command line.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "doubles/TestServices.h"
#include "model/Keys.h"
#include "model/LineBreaks.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

const std::string sourceFile = R"(C:\work\src\Main.as)";
// Korvel's current folder, which the compiler runs in.
const std::string runFolder = R"(C:\work)";
const std::string output =
    "Classpath : C:/work/std\r\n"                                                // line 0
    "C:/work/src/Main.as:3: characters 4-9 : parse error Unexpected ;\r\n"       // line 1
    "Warning : unused import flash.display\r\n"                                  // line 2
    "Game Player.as(7): lines 7-9 : type error Missing return\r\n"               // line 3
    "Main entry point not found\r\n";                                            // line 4

size_t lineStart(int line) {
    size_t start = 0;
    for (int at = 0; at < line; ++at) start = output.find('\n', start) + 1;
    return start;
}

// Serves both to seed the settings before a test and to compare with what the dialog wrote.
constexpr settings::StoredText editorSetting(const char* text) { return {"Settings", "editor", text}; }

// A compile in `runFolder` that prints `text`.
void compileShowing(doubles::TestProgram& test, const std::string& text) {
    // The folder has to be set before losGehts, because relative paths in the output are read
    // against the folder that was current when the run started.
    test.workingFolder.folder = runFolder;
    test.nextRun = doubles::ScriptedRun{{text}, 1};
    test.program.frmDOSOutput().losGehts("mtasc.exe Main.as");
}

// What the launcher started and opened and which messages showed, against what a case expects.
void expectOpened(const doubles::TestProgram& test, const std::vector<std::string>& started,
                  const std::vector<std::string>& edited, const std::vector<std::string>& messages) {
    // Entries in started are whole command lines, those in edited are bare file paths. The vectors
    // are compared complete and in order, so an empty expectation also proves that nothing of that
    // kind happened.
    EXPECT_EQ(test.launcher.started, started);
    EXPECT_EQ(test.launcher.edited, edited);
    std::vector<std::string> shown;
    for (const auto& message : test.messages.shown) shown.push_back(message.text);
    EXPECT_EQ(shown, messages);
}

struct OpenCase {
    const char* description;
    std::vector<settings::StoredText> stored;
    // The files the disk double reports as existing; an empty set makes the file named in the
    // error line a missing one.
    std::set<std::string> files;
    int line;  // the line double-clicked
    std::vector<std::string> started;
    std::vector<std::string> edited;
    std::vector<std::string> messages;
};

void PrintTo(const OpenCase& sample, std::ostream* out) { *out << sample.description; }

class ErrorLinesOpenTest : public ::testing::TestWithParam<OpenCase> {};

// The caret goes five characters into the line, so the line has to be found from a position inside
// it and not just from its start.
TEST_P(ErrorLinesOpenTest, DoubleClickOpensTheSourceAtTheLine) {
    doubles::TestProgram test(GetParam().stored, GetParam().files);
    test.form1["textAs"].setText(sourceFile);
    Control& txtOutputs = test.program.frmDOSOutput()["txtOutputs"];
    compileShowing(test, output);
    // The view reports where the click put the caret, then the double click.
    txtOutputs.userSetSelection(static_cast<int>(lineStart(GetParam().line) + 5), 0);
    txtOutputs.userDoubleClick();
    expectOpened(test, GetParam().started, GetParam().edited, GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ErrorLinesOpenTest,
    ::testing::Values(
        OpenCase{"editor started with file line and column",
                 {editorSetting(R"("C:\Program Files\Ed\ed.exe" -n%l -c%c %f)")},
                 {R"(C:\work\src\Main.as)"},
                 1,
                 {R"("C:\Program Files\Ed\ed.exe" -n3 -c5 C:\work\src\Main.as)"},
                 {},
                 {}},
        OpenCase{"relative path read against the folder the compiler ran in and quoted",
                 {editorSetting(R"(C:\Ed\ed.exe %f:%l:%c)")},
                 {R"(C:\work\Game Player.as)"},
                 3,
                 {R"(C:\Ed\ed.exe "C:\work\Game Player.as:7:1")"},
                 {},
                 {}},
        OpenCase{"no editor set opens the file with its edit action",
                 {},
                 {R"(C:\work\src\Main.as)"},
                 1,
                 {},
                 {R"(C:\work\src\Main.as)"},
                 {}},
        OpenCase{"an empty editor setting counts as none",
                 {editorSetting("")},
                 {R"(C:\work\src\Main.as)"},
                 1,
                 {},
                 {R"(C:\work\src\Main.as)"},
                 {}},
        OpenCase{"missing file is reported and nothing starts",
                 {editorSetting(R"(C:\Ed\ed.exe %f)")},
                 {},
                 1,
                 {},
                 {},
                 {R"(The file does not exist: C:\work\src\Main.as)"}},
        OpenCase{"a warning line opens nothing", {}, {R"(C:\work\src\Main.as)"}, 2, {}, {}, {}},
        OpenCase{"a failure without a place opens nothing", {}, {R"(C:\work\src\Main.as)"}, 4, {}, {}, {}}),
    test_support::NameFromDescription{});

// The question that offers the editor setting instead of running `file`.
std::string refusalOf(const std::string& file) {
    // Questions are compared as whole strings, so wording, line breaks and the backslash form of
    // the path must match the program's text exactly.
    return "The file's type has no edit action, and opening it could run it:\r\n" + file +
           "\r\n\r\nSet an editor with \"Editor command line...\" now?";
}

// A double click on a single error line that names a file the disk holds, as the system sees it.
struct NamedFileCase {
    const char* description;
    std::string errorLine;
    std::string file;  // on the disk
    // No value means that nothing is stored, so the file would go to its edit action, which
    // programs and scripts are refused.
    std::optional<std::string> editor;
    std::vector<std::string> started;
    std::vector<std::string> edited;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
};

void PrintTo(const NamedFileCase& sample, std::ostream* out) { *out << sample.description; }

class ErrorLinesNamedFileTest : public ::testing::TestWithParam<NamedFileCase> {};

TEST_P(ErrorLinesNamedFileTest, OpensOnlyAFileAndNeverRunsIt) {
    std::vector<settings::StoredText> stored;
    // The pointer from c_str stays good for the whole test, as GoogleTest keeps the parameter
    // alive longer than the test body.
    if (GetParam().editor) stored.push_back({"Settings", "editor", GetParam().editor->c_str()});
    doubles::TestProgram test(stored, {GetParam().file});
    compileShowing(test, GetParam().errorLine + "\r\n");
    Control& txtOutputs = test.program.frmDOSOutput()["txtOutputs"];
    // The output holds this one error line, so any caret inside it will do.
    txtOutputs.userSetSelection(2, 0);
    txtOutputs.userDoubleClick();
    expectOpened(test, GetParam().started, GetParam().edited, GetParam().messages);
    EXPECT_EQ(test.messages.asked, GetParam().questions);
    EXPECT_TRUE(test.textDialog.requests.empty()) << "answered No";
}

// Without an editor a program or script leads to the question, while with one it is merely passed
// as an argument. Windows drops a trailing dot from a name, so ED.EXE. has to count as a program
// too. The disk double does hold the device names, so "does not exist" must come from a check of
// the name; it has to catch CON, NUL with an ending and inside a folder, and COM1 in the device
// namespace. Unescaped quotation marks in a file name would split it and turn -x into an argument
// of its own.
INSTANTIATE_TEST_SUITE_P(
    Files, ErrorLinesNamedFileTest,
    ::testing::Values(
        NamedFileCase{"program without an editor starts nothing and offers the editor setting",
                      R"(C:\tools\ed.exe:1: characters 0-1 : parse error)",
                      R"(C:\tools\ed.exe)",
                      std::nullopt,
                      {},
                      {},
                      {},
                      {refusalOf(R"(C:\tools\ed.exe)")}},
        NamedFileCase{"script without an editor starts nothing and offers the editor setting",
                      R"(C:\work\mtasc.bat(1): characters 0-1 : parse error)",
                      R"(C:\work\mtasc.bat)",
                      std::nullopt,
                      {},
                      {},
                      {},
                      {refusalOf(R"(C:\work\mtasc.bat)")}},
        NamedFileCase{"relative program with a trailing dot starts nothing",
                      "ED.EXE.:4: type error",
                      R"(C:\work\ED.EXE.)",
                      std::nullopt,
                      {},
                      {},
                      {},
                      {refusalOf(R"(C:\work\ED.EXE.)")}},
        NamedFileCase{"source file without an editor is opened",
                      R"(C:\work\Main.as:1: characters 0-1 : parse error)",
                      R"(C:\work\Main.as)",
                      std::nullopt,
                      {},
                      {R"(C:\work\Main.as)"},
                      {},
                      {}},
        NamedFileCase{"with an editor a program is only the editor's argument",
                      R"(C:\tools\ed.exe:1: characters 0-1 : parse error)",
                      R"(C:\tools\ed.exe)",
                      R"(C:\Ed\ed.exe -n%l %f)",
                      {R"(C:\Ed\ed.exe -n1 C:\tools\ed.exe)"},
                      {},
                      {},
                      {}},
        NamedFileCase{"a placeholder in the editor's program word stays as written",
                      R"(C:\tools\ed.exe:1: characters 0-1 : parse error)",
                      R"(C:\tools\ed.exe)",
                      R"("%f" -n%l %f)",
                      {R"("%f" -n1 C:\tools\ed.exe)"},
                      {},
                      {},
                      {}},
        NamedFileCase{"a file name with quotation marks stays one argument",
                      R"(C:\work\a" -x "b.as:1: parse error)",
                      R"(C:\work\a" -x "b.as)",
                      R"(C:\Ed\ed.exe %f)",
                      {R"(C:\Ed\ed.exe "C:\work\a\" -x \"b.as")"},
                      {},
                      {},
                      {}},
        NamedFileCase{"console device is no file",
                      "CON:1: characters 0-1 : parse error",
                      R"(C:\work\CON)",
                      R"(C:\Ed\ed.exe %f)",
                      {},
                      {},
                      {R"(The file does not exist: C:\work\CON)"},
                      {}},
        NamedFileCase{"null device in the msvc form is no file",
                      "NUL(3): characters 0-1 : parse error",
                      R"(C:\work\NUL)",
                      std::nullopt,
                      {},
                      {},
                      {R"(The file does not exist: C:\work\NUL)"},
                      {}},
        NamedFileCase{"device name with an ending in a folder is no file",
                      "C:/work/src/nul.txt:2: parse error",
                      R"(C:\work\src\nul.txt)",
                      R"(C:\Ed\ed.exe %f)",
                      {},
                      {},
                      {R"(The file does not exist: C:\work\src\nul.txt)"},
                      {}},
        NamedFileCase{"serial port in the device namespace is no file",
                      "//./COM1:1: parse error",
                      R"(\\.\COM1)",
                      R"(C:\Ed\ed.exe %f)",
                      {},
                      {},
                      {R"(The file does not exist: \\.\COM1)"},
                      {}}),
    test_support::NameFromDescription{});

// GoogleTest builds a new fixture for each test, so settings, files and recorded calls start
// afresh. No editor is stored at first and both source files exist, which is why opening an error
// line shows up in launcher.edited until a test stores an editor.
class ErrorLinesTest : public ::testing::Test {
protected:
    ErrorLinesTest() : test({}, {R"(C:\work\src\Main.as)", R"(C:\work\Game Player.as)"}) {
        test.form1["textAs"].setText(sourceFile);
    }
    CompilerOutput& frmDOSOutput() { return test.program.frmDOSOutput(); }
    Control& txtOutputs() { return frmDOSOutput()["txtOutputs"]; }
    // The line the selection covers, or -1 when it is no whole line.
    int selectedLine() {
        // Compares the selection with the five lines of the output constant, leaving out the CR
        // LF. A bare caret gives -1 even at the start of a line, because none of the lines is
        // empty. The result means something only while the view shows that constant.
        for (int line = 0; line < 5; ++line) {
            const size_t start = lineStart(line);
            const size_t length = output.find("\r\n", start) - start;
            if (txtOutputs().selectionStart() == static_cast<int>(start) &&
                txtOutputs().selectionLength() == static_cast<int>(length)) {
                return line;
            }
        }
        return -1;
    }

    doubles::TestProgram test;
};

TEST_F(ErrorLinesTest, F4AndShiftF4GoRoundTheErrorLinesAndOpenEach) {
    compileShowing(test, output);
    // The compile leaves the caret at the end, so it is put at the top to give the walk a known
    // start.
    txtOutputs().userSetSelection(0, 0);
    std::vector<int> reached;
    // Forward goes to 1, then 3, then round the end to 1. Backward from there goes round the top
    // to 3, then to 1, and round again to 3.
    const std::pair<int, int> keys[] = {
        {keyF4, 0}, {keyF4, 0}, {keyF4, 0}, {keyF4, shiftMask}, {keyF4, shiftMask}, {keyF4, shiftMask}};
    for (const auto& [key, shift] : keys) {
        frmDOSOutput().keyDown(key, shift);
        reached.push_back(selectedLine());
    }
    EXPECT_EQ(reached, (std::vector{1, 3, 1, 3, 1, 3})) << "from the top, then on round the end and back";
    EXPECT_EQ(test.launcher.edited.size(), 6u);
    EXPECT_EQ(test.launcher.edited.back(), R"(C:\work\Game Player.as)");

    // Where a compile leaves the caret.
    txtOutputs().setSelection(static_cast<int>(output.size()), 0);
    frmDOSOutput().keyDown(keyF4, 0);
    EXPECT_EQ(selectedLine(), 1) << "after a compile F4 finds the first error";
    txtOutputs().userSetSelection(static_cast<int>(lineStart(3) + 2), 0);
    frmDOSOutput().keyDown(keyF4, shiftMask);
    EXPECT_EQ(selectedLine(), 3) << "from inside an error line Shift+F4 takes that line first";
}

TEST_F(ErrorLinesTest, F4InTheOptionsWindowAndTheLaunchBarGoesToTheOutputsErrorsAndBringsTheOutputUp) {
    compileShowing(test, output);
    txtOutputs().userSetSelection(0, 0);
    const struct {
        const char* window;
        int shift;
        int line;
    } presses[] = {{"form1", 0, 1}, {"form1", 0, 3}, {"miniBar", shiftMask, 1}, {"miniBar", 0, 3}};
    for (const auto& press : presses) {
        // Hidden before every press, so that being visible afterwards is the work of that press; a
        // hidden window keeps its text and selection.
        frmDOSOutput().hide();
        Window& window = std::string(press.window) == "form1" ? test.program.form1() : test.program.miniBar();
        window.keyDown(keyF4, press.shift);
        EXPECT_EQ(selectedLine(), press.line) << press.window;
        EXPECT_TRUE(frmDOSOutput().visible()) << press.window;
    }
    EXPECT_EQ(test.launcher.edited, (std::vector<std::string>{R"(C:\work\src\Main.as)", R"(C:\work\Game Player.as)",
                                                              R"(C:\work\src\Main.as)", R"(C:\work\Game Player.as)"}));
    frmDOSOutput().hide();
    for (int shift : {altMask, ctrlMask, ctrlMask | shiftMask}) test.program.form1().keyDown(keyF4, shift);
    EXPECT_FALSE(frmDOSOutput().visible()) << "other keys leave the output window as it is";
    EXPECT_EQ(test.launcher.edited.size(), 4u);
    // Closing differs from hiding: the window is gone together with its errors, and F4 has nothing
    // to go to. The check asks existing(), which yields null for a window that is not there.
    frmDOSOutput().close();
    test.program.miniBar().keyDown(keyF4, 0);
    EXPECT_EQ(test.program.frmDOSOutput.existing(), nullptr) << "a closed output window is not made anew, empty";
}

TEST_F(ErrorLinesTest, EnterOpensTheErrorLineOfTheCaretAsADoubleClickDoes) {
    compileShowing(test, output);
    const struct {
        int line, shift;
        std::vector<std::string> edited;
    } presses[] = {{3, 0, {R"(C:\work\Game Player.as)"}}, {2, 0, {}}, {1, shiftMask, {}}, {1, 0, {R"(C:\work\src\Main.as)"}}};
    for (const auto& press : presses) {
        // Emptied for each press, so a press that should open nothing is not judged by what an
        // earlier one opened.
        test.launcher.edited.clear();
        txtOutputs().userSetSelection(static_cast<int>(lineStart(press.line)) + 2, 0);
        frmDOSOutput().keyDown(keyReturn, press.shift);
        EXPECT_EQ(test.launcher.edited, press.edited) << "line " << press.line << " shift " << press.shift;
    }
    // F4 selects the line it reaches, but Enter only opens it and leaves the bare caret, hence -1.
    EXPECT_EQ(selectedLine(), -1) << "the caret stays where it was";
}

TEST_F(ErrorLinesTest, AnErrorLineInColourEscapesIsALinkToItsPath) {
    // The escapes sit around the path, between it and its line number, and inside the message. The
    // path that opens must carry none of them, and the shown line must still be recognised as a
    // link.
    test.nextRun.pieces = {"\x1b[1;31mGame Player.as\x1b[0m(7): lines 7-9 : \x1b[31mtype error\x1b[0m Missing return\r\n"};
    frmDOSOutput().losGehts("mtasc.exe Main.as");
    const std::string& shown = txtOutputs().text();
    EXPECT_TRUE(txtOutputs().IsLinkLine(textOf(shown, textLineAt(shown, 0)))) << shown;
    txtOutputs().userSetSelection(5, 0);
    txtOutputs().userDoubleClick();
    EXPECT_EQ(test.launcher.edited, std::vector<std::string>{R"(C:\work\Game Player.as)"});
    EXPECT_TRUE(test.messages.shown.empty());
}

TEST_F(ErrorLinesTest, LinesEndedByACarriageReturnAloneAreLinesOfTheirOwn) {
    // As the view shows the output of a compiler that ends its lines with CR alone.
    const std::string errorLine = "C:/work/src/Main.as:3: characters 4-9 : parse error Unexpected ;";
    // The text is put straight into the view, so no run has a chance to change the line ends.
    txtOutputs().setText("Classpath : C:/work/std\r" + errorLine + "\rWarning : unused import\r");
    txtOutputs().userSetSelection(0, 0);
    frmDOSOutput().keyDown(keyF4, 0);
    // The 23 characters of the first line and one CR make 24; with CR LF it would be 25. The
    // selected length leaves out the CR at the end of the error line.
    EXPECT_EQ(txtOutputs().selectionStart(), 24);
    EXPECT_EQ(txtOutputs().selectionLength(), static_cast<int>(errorLine.size()));
    EXPECT_EQ(test.launcher.edited, (std::vector<std::string>{R"(C:\work\src\Main.as)"}));
}

// The first half has errors to find but the wrong keys, the second the right keys but no error
// line. In neither does anything open or a message appear.
TEST_F(ErrorLinesTest, OtherF4ChordsAndTextsWithoutErrorsMoveNothing) {
    txtOutputs().setText(output);
    txtOutputs().userSetSelection(0, 0);
    for (int shift : {altMask, ctrlMask, ctrlMask | shiftMask}) frmDOSOutput().keyDown(keyF4, shift);
    EXPECT_EQ(txtOutputs().selectionStart(), 0);
    txtOutputs().setText("Main entry point not found\r\n");
    frmDOSOutput().keyDown(keyF4, 0);
    frmDOSOutput().keyDown(keyF4, shiftMask);
    EXPECT_TRUE(test.launcher.edited.empty());
    EXPECT_TRUE(test.messages.shown.empty());
}

TEST_F(ErrorLinesTest, ContextMenuOffersOpeningOnlyOnAnErrorLineAndCopyOnlyWithASelection) {
    compileShowing(test, output);
    Control& menu = frmDOSOutput()["menuOutput"];
    EXPECT_FALSE(menu.visible()) << "no menu of the bar";
    EXPECT_EQ(txtOutputs().design().contextMenu, "menuOutput");
    const struct {
        int line, offset, length;
        bool opens, copies;
    } cases[] = {{1, 0, 0, true, false}, {2, 3, 0, false, false}, {3, 2, 6, true, true}, {0, 1, 30, false, true}};
    for (const auto& sample : cases) {
        txtOutputs().userSetSelection(static_cast<int>(lineStart(sample.line)) + sample.offset, sample.length);
        // The click stands for opening the menu, and the enabled states are read only after it,
        // once the new selection has been taken into account.
        menu.userClick();
        EXPECT_EQ(frmDOSOutput()["openInEditor"].enabled(), sample.opens) << "line " << sample.line;
        EXPECT_EQ(frmDOSOutput()["copyOutput"].enabled(), sample.copies) << "line " << sample.line;
    }
    EXPECT_EQ(frmDOSOutput()["copyOutput"].design().editCommand, EditCommand::Copy);
    // A bare caret is enough for the menu entry to open the line, just as for a double click.
    txtOutputs().userSetSelection(static_cast<int>(lineStart(3)), 0);
    frmDOSOutput()["openInEditor"].userClick();
    EXPECT_EQ(test.launcher.edited, std::vector<std::string>{R"(C:\work\Game Player.as)"});
}

TEST_F(ErrorLinesTest, AnsweringYesToTheOfferOpensTheEditorDialogAndThenTheProgramAsItsArgument) {
    // Both programs must exist: the first because a missing file is reported instead of leading to
    // the offer, the second because the dialog accepts no editor that is not there.
    test.files.existing.insert(R"(C:\tools\ed.exe)");
    test.files.existing.insert(R"(C:\Ed\ed.exe)");
    compileShowing(test, "C:/tools/ed.exe:1: characters 0-1 : parse error\r\n");
    test.messages.answer = true;
    test.textDialog.answers = {R"(C:\Ed\ed.exe %f)"};
    txtOutputs().userSetSelection(0, 0);
    txtOutputs().userDoubleClick();
    EXPECT_EQ(test.messages.asked, std::vector<std::string>{refusalOf(R"(C:\tools\ed.exe)")});
    ASSERT_EQ(test.textDialog.requests.size(), 1u);
    EXPECT_EQ(test.textDialog.requests[0].name, "editorDialog");
    EXPECT_TRUE(test.launcher.started.empty()) << "the offer only sets the editor";

    // The caret has not moved, so this click meets the same error line, now with an editor stored.
    // The program that was refused before becomes the argument in place of %f.
    txtOutputs().userDoubleClick();
    EXPECT_EQ(test.launcher.started, std::vector<std::string>{R"(C:\Ed\ed.exe C:\tools\ed.exe)"});
    EXPECT_TRUE(test.launcher.edited.empty());
}

TEST_F(ErrorLinesTest, AFileThatCannotBeOpenedForEditingOffersTheEditorDialog) {
    test.files.existing.insert(R"(C:\Ed\ed.exe)");
    compileShowing(test, output);
    // Makes the edit action fail although the file exists. The launcher's reason becomes the
    // second line of the question, followed by the same offer as for a refused program.
    test.launcher.failure = "No program is associated with the file.";
    const std::string question = "The file could not be opened for editing: C:\\work\\src\\Main.as\r\n"
                                 "No program is associated with the file."
                                 "\r\n\r\nSet an editor with \"Editor command line...\" now?";
    txtOutputs().userSetSelection(static_cast<int>(lineStart(1)), 0);
    txtOutputs().userDoubleClick();
    EXPECT_EQ(test.messages.asked, std::vector<std::string>{question});
    EXPECT_TRUE(test.textDialog.requests.empty()) << "answered No";

    // The failure is still set, so the second double click asks the same question again; this time
    // Yes leads to the dialog, and its answer is stored.
    test.messages.answer = true;
    test.textDialog.answers = {R"(C:\Ed\ed.exe %f)"};
    txtOutputs().userDoubleClick();
    ASSERT_EQ(test.textDialog.requests.size(), 1u);
    EXPECT_EQ(test.textDialog.requests[0].name, "editorDialog");
    EXPECT_EQ(test.settings.writes(), std::vector<settings::StoredText>{editorSetting(R"(C:\Ed\ed.exe %f)")});
    EXPECT_TRUE(test.messages.shown.empty()) << "asked, not only told";
}

TEST_F(ErrorLinesTest, TheOptionsWindowsSystemMenuOpensTheSameEditorDialog) {
    const std::string& systemMenu = test.program.form1().design().systemMenu;
    // The name is used below to look up a control, so the test stops here when it is empty.
    ASSERT_FALSE(systemMenu.empty());
    Control& item = test.program.form1()["editorCommandLine"];
    EXPECT_EQ(item.design().container, systemMenu);
    EXPECT_EQ(item.text(), "&Editor command line...");
    EXPECT_FALSE(test.program.form1()[systemMenu].visible()) << "no menu of the bar";
    test.files.existing.insert(R"(C:\Ed\ed.exe)");
    test.textDialog.answers = {R"(C:\Ed\ed.exe -n%l %f)"};
    item.userClick();
    ASSERT_EQ(test.textDialog.requests.size(), 1u);
    EXPECT_EQ(test.textDialog.requests[0].name, "editorDialog");
    EXPECT_EQ(test.settings.writes(), std::vector<settings::StoredText>{editorSetting(R"(C:\Ed\ed.exe -n%l %f)")});

    // The output window's dialog shows what the options window's stored.
    test.textDialog.answers.clear();
    // With the answers cleared the second dialog ends as a cancel, but its request still records
    // the text it opened with. That text matches only if both windows work on the same stored
    // setting.
    frmDOSOutput()["editorCommandLine"].userClick();
    ASSERT_EQ(test.textDialog.requests.size(), 2u);
    EXPECT_EQ(test.textDialog.requests[1].text, R"(C:\Ed\ed.exe -n%l %f)");
}

TEST_F(ErrorLinesTest, RelativePathsAreReadAgainstTheCurrentFolderWhenTheRunStarted) {
    // A file of the same name in the later folder makes a mix-up visible: the wrong folder would
    // open this file and not just report a missing one.
    test.files.existing.insert(R"(D:\later\Game Player.as)");
    test.workingFolder.folder = runFolder;
    test.nextRun = doubles::ScriptedRun{{output}, 1};
    // As a file dialog may move the current folder while the run goes on, and after it.
    test.nextRun.during = [this] { test.workingFolder.folder = R"(D:\later)"; };
    frmDOSOutput().losGehts("mtasc.exe Main.as");
    txtOutputs().userSetSelection(static_cast<int>(lineStart(3)), 0);
    txtOutputs().userDoubleClick();
    EXPECT_EQ(test.launcher.edited, std::vector<std::string>{R"(C:\work\Game Player.as)"});

    test.workingFolder.folder = R"(D:\later)";
    // The positions from lineStart count from the start of one output, so the text of the first
    // run has to be gone before the second.
    frmDOSOutput()["txtOutputs"].setText("");
    frmDOSOutput().losGehts("mtasc.exe Main.as");
    txtOutputs().userSetSelection(static_cast<int>(lineStart(3)), 0);
    txtOutputs().userDoubleClick();
    EXPECT_EQ(test.launcher.edited.back(), R"(D:\later\Game Player.as)") << "the next run's folder";
}

TEST_F(ErrorLinesTest, TheEditorDialogTakesOnlyAnExistingProgramAndStoresIt) {
    test.files.existing.insert(R"(C:\Program Files\Ed\ed.exe)");
    // The two answers belong to one dialog: the first names a missing program and is turned down
    // with a message, the second is accepted. That is why one request is expected, and only the
    // second line reaches the settings.
    test.textDialog.answers = {R"(C:\Tools\missing.exe %f)", R"("C:\Program Files\Ed\ed.exe" -n%l "%f")"};
    frmDOSOutput()["editorCommandLine"].userClick();
    ASSERT_EQ(test.textDialog.requests.size(), 1u);
    EXPECT_EQ(test.textDialog.requests[0].text, "");
    EXPECT_NE(test.textDialog.requests[0].explanation.find("%f file, %l line, %c column"), std::string::npos);
    ASSERT_EQ(test.messages.shown.size(), 1u) << "the missing program, while the dialog stays open";
    EXPECT_EQ(test.messages.shown[0].text, R"(The editor program does not exist: C:\Tools\missing.exe)");
    EXPECT_EQ(test.settings.writes(),
              std::vector<settings::StoredText>{editorSetting(R"("C:\Program Files\Ed\ed.exe" -n%l "%f")")});

    test.textDialog.answers.clear();  // cancelled
    frmDOSOutput()["editorCommandLine"].userClick();
    EXPECT_EQ(test.textDialog.requests[1].text, R"("C:\Program Files\Ed\ed.exe" -n%l "%f")");
    EXPECT_EQ(test.settings.writes().size(), 1u) << "a cancel keeps the stored line";

    // An answer with empty text is not a cancel. It is stored without asking for an existing
    // program, and an empty setting counts as no editor.
    test.textDialog.answers = {""};
    frmDOSOutput()["editorCommandLine"].userClick();
    EXPECT_EQ(test.settings.writes().back(), editorSetting("")) << "emptied: back to the edit action";
}

}  // namespace
}  // namespace korvel::ui
