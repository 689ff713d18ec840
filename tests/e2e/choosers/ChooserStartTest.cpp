/*
 * Checks that a file dialog opens at the folder and file name its field already holds, even when
 * that path is quoted and padded. Each case writes such a path to its field, opens the dialog with
 * the button and reads what it shows. It then picks a bare name and looks at the path written back
 * to the field.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "ChooserFiles.h"
#include "harness/CommonDialogs.h"
#include "harness/Harness.h"
#include "harness/KorvelTest.h"
#include "harness/TabPages.h"
#include "harness/Workspace.h"
#include "platform/win32/base/TextConversion.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

struct StartCase {
    const char* button;
    const char* field;
    int tab;
    const char* fileName;  // in the field, after its folder
    const char* picked;    // a bare name typed into the dialog, which takes it in the folder it shows
};

void PrintTo(const StartCase& start, std::ostream* out) { *out << start.button << " opens at " << start.field; }

constexpr const char* folderName = "Chooser Start";

class ChooserStartTest : public KorvelTest, public ::testing::WithParamInterface<StartCase> {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        // Only the folder is made here, none of the files that the cases name.
        CreateDirectoryW(win32::toWide(inWorkspace(workspace, folderName)).c_str(), nullptr);
    }
    StandinWorkspace workspace;
};

TEST_P(ChooserStartTest, OpensAtTheFolderOfTheFieldsPathWithItsFileNamed) {
    const StartCase& start = GetParam();
    ASSERT_TRUE(showTabPage(form1, start.tab));
    HWND field = findControl(form1, start.field);
    const std::string folder = inWorkspace(workspace, folderName);
    // Quoted and padded, as a paste of Explorer's "Copy as path" leaves it.
    const std::string typed = "  \"" + folder + "\\" + start.fileName + "\" ";
    setWindowText(field, typed);

    HWND dialog = clickForDialog(korvel->id(), form1, start.button);
    ASSERT_NE(dialog, nullptr);
    // Compared with the folder's own name, not its full path.
    EXPECT_EQ(windowText(folderList(dialog)), folderName);
    EXPECT_EQ(fileNameText(dialog), start.fileName);
    saveScreenshot(dialog, std::string("chooser-start-") + start.button);
    chooseFile(dialog, start.picked);
    ASSERT_TRUE(waitUntilClosed(dialog));
    // The bare name gets its folder from the dialog, so a wrong starting folder shows up in the
    // whole path. The quotes and padding must be gone too: the player7Find case picks the name
    // already there, so they are all that changes.
    EXPECT_EQ(windowText(field), folder + "\\" + start.picked) << "the dialog showed another folder";
}

INSTANTIATE_TEST_SUITE_P(SeveralChoosers, ChooserStartTest,
                         ::testing::Values(StartCase{"asFind", "textAs", 0, "Main.as", "Picked.as"},
                                           StartCase{"swfSave", "textSwfSave", 0, "new movie.swf", "picked.swf"},
                                           StartCase{"player7Find", "textPlayer7", 3, "SAFlashPlayer.exe",
                                                     "SAFlashPlayer.exe"}),
                         test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
