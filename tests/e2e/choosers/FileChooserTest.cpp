#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChooserFiles.h"
#include "harness/CommonDialogs.h"
#include "harness/Harness.h"
#include "harness/KorvelTest.h"
#include "harness/ProcessWindows.h"
#include "harness/StandinLog.h"
#include "harness/TabPages.h"
#include "harness/Workspace.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

struct ChooserCase {
    const char* button;
    const char* field;
    int tab;
    const char* enabler;     // clicked first, as the button is off until then; null: none
    const char* title;       // the dialog's caption
    std::vector<std::string> fileTypes;  // its file type list
    const char* startsIn;    // its "Look in" box; null: wherever the platform's memory of the last folder says
    const char* chosen;      // inside the workspace
    const char* inputError;  // a compile's report while the field is wrong; null: no compile input
    const char* typed;       // a name without extension, inside the workspace
    const char* completed;   // what the dialog makes of it
};

void PrintTo(const ChooserCase& chooser, std::ostream* out) { *out << chooser.button << " fills " << chooser.field; }

// Korvel with every path pointing at the stand-ins, and the files that the dialogs choose.
class FileChooserTest : public KorvelTest, public ::testing::WithParamInterface<ChooserCase> {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
        makeFileInWorkspace(workspace, "clip.swf");
        makeFileInWorkspace(workspace, "exclude list.txt");
    }
    // Shows the button's tab page and enables the button; gives its field.
    HWND prepare(const ChooserCase& chooser) const {
        EXPECT_TRUE(showTabPage(form1, chooser.tab));
        if (chooser.enabler) click(form1, chooser.enabler);
        return findControl(form1, chooser.field);
    }
    HWND openDialog(const char* button) const { return clickForDialog(korvel->id(), form1, button); }
    // What a click on a compile button reports; empty when it reports nothing before the compiler runs.
    std::string compileReport() const {
        click(form1, "open7");
        HWND box = nullptr;
        waitUntil([&] { return (box = shownMessageBox(korvel->id())) || compilerRuns(workspace) > 0; });
        if (!box) return {};
        const std::string text = messageBoxText(box);
        closeMessageBox(box);
        waitUntilClosed(box);
        return text;
    }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
};

TEST_P(FileChooserTest, ShowsItsDialogAndWritesTheChosenPathWhole) {
    const ChooserCase& chooser = GetParam();
    HWND field = prepare(chooser);
    setWindowText(field, "before");
    if (chooser.inputError) {
        ASSERT_EQ(compileReport(), chooser.inputError);
    }

    HWND dialog = openDialog(chooser.button);
    ASSERT_NE(dialog, nullptr) << "no dialog owned by the options window";
    EXPECT_EQ(windowText(dialog), chooser.title);
    EXPECT_EQ(comboBoxItems(fileTypeList(dialog)), chooser.fileTypes);
    if (chooser.startsIn) {
        EXPECT_EQ(windowText(folderList(dialog)), chooser.startsIn);
    }
    EXPECT_FALSE(IsWindowEnabled(form1)) << "the dialog is not modal";
    saveScreenshot(dialog, std::string("chooser-") + chooser.button);
    pressDialogButton(dialog, IDCANCEL);
    ASSERT_TRUE(waitUntilClosed(dialog));
    EXPECT_TRUE(IsWindowEnabled(form1));
    EXPECT_EQ(windowText(field), "before") << "cancelled";

    dialog = openDialog(chooser.button);
    ASSERT_NE(dialog, nullptr);
    const std::string chosen = inWorkspace(workspace, chooser.chosen);
    chooseFile(dialog, chosen);
    ASSERT_TRUE(waitUntilClosed(dialog));
    EXPECT_EQ(windowText(field), chosen);
    if (chooser.inputError) {
        EXPECT_EQ(compileReport(), "") << "the chosen path was not checked again";
        // The player is the workflow's last step: nothing may still run into the next test's workspace.
        EXPECT_TRUE(waitUntil([&] { return workspace.loggedCommandLines().size() == 2; }));
        EXPECT_EQ(compilerRuns(workspace), 1);
    }
}

TEST_P(FileChooserTest, CompletesANameWithoutExtensionByItsDefaultExtension) {
    const ChooserCase& chooser = GetParam();
    HWND field = prepare(chooser);
    HWND dialog = openDialog(chooser.button);
    ASSERT_NE(dialog, nullptr);
    chooseFile(dialog, inWorkspace(workspace, chooser.typed));
    ASSERT_TRUE(waitUntilClosed(dialog));
    EXPECT_EQ(windowText(field), inWorkspace(workspace, chooser.completed));
}

// How Wine's "Look in" box names drive C, which has no label.
constexpr const char* driveC = " (C:)";
constexpr const char* noTarget = "Please enter correct path to target SWF file!";

INSTANTIATE_TEST_SUITE_P(
    EveryBrowseButton, FileChooserTest,
    ::testing::Values(ChooserCase{"mtascFind", "Text1", 0, nullptr, "MTASC Compiler", {"MTASC Compiler (mtasc.exe)"},
                                  driveC, R"(mtasc\mtasc.exe)", "Please enter correct path to mttasc.exe!",
                                  R"(mtasc\mtasc)", R"(mtasc\mtasc.exe)"},
                      ChooserCase{"asFind", "textAs", 0, nullptr, "Choose AS Source File", {"ActionScript File (*.as)"},
                                  driveC, "Main.as", "Please enter correct path to ActionScript source file!", "Main",
                                  "Main"},
                      // A file yet to be made: an existing one brings up the overwrite question.
                      ChooserCase{"swfSave", "textSwfSave", 0, nullptr, "Save As", {"SWF-Datei (*.swf)"}, nullptr,
                                  "new movie.swf", noTarget, "new movie", "new movie.swf"},
                      ChooserCase{"swfFind", "textSwfFind", 0, "Option1", "Choose SWF File", {"SWF-Datei (*.swf)"},
                                  nullptr, "clip.swf", noTarget, "clip", "clip.swf"},
                      ChooserCase{"noCompileFind", "textNoCompile", 3, nullptr, "Open Swf File", {"SWF-Datei (*.swf)"},
                                  nullptr, "clip.swf", nullptr, "clip", "clip.swf"},
                      ChooserCase{"player6Find", "textPlayer6", 3, nullptr, "FlashPlayer 6",
                                  {"FlashPlayer (*.exe)", "Programs (*.exe)"},
                                  nullptr, R"(Flash 6\SAFlashPlayer.exe)", nullptr, R"(Flash 6\SAFlashPlayer)",
                                  R"(Flash 6\SAFlashPlayer.exe)"},
                      ChooserCase{"player7Find", "textPlayer7", 3, nullptr, "FlashPlayer 7",
                                  {"FlashPlayer (SAFlashPlayer.exe)", "Programs (*.exe)"}, nullptr,
                                  R"(Flash 7\SAFlashPlayer.exe)", nullptr,
                                  R"(Flash 7\SAFlashPlayer)", R"(Flash 7\SAFlashPlayer.exe)"},
                      ChooserCase{"player8Find", "textPlayer8", 3, nullptr, "FlashPlayer 8",
                                  {"FlashPlayer (SAFlashPlayer.exe)", "Programs (*.exe)"}, nullptr,
                                  R"(Flash 8\SAFlashPlayer.exe)", nullptr,
                                  R"(Flash 8\SAFlashPlayer)", R"(Flash 8\SAFlashPlayer.exe)"},
                      ChooserCase{"exclude", "textExclude", 1, "checkExclude", "Open Exclude File",
                                  {"Exclude File (*.*)"}, nullptr, "exclude list.txt", nullptr, "exclude list",
                                  "exclude list"}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
