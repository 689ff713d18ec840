/*
 * Chooses an existing file in the main window's save dialog and checks that its path reaches the
 * field only after the overwrite question is answered with yes. One dialog serves both answers: no
 * comes first and must leave it open, so that the same file can be chosen again, and yes then
 * closes it. The field holds a marker text from the start, which shows at each step whether the
 * path was taken.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "ChooserFiles.h"
#include "harness/CommonDialogs.h"
#include "harness/Harness.h"
#include "harness/KorvelTest.h"
#include "harness/Workspace.h"

namespace korvel::e2e {
namespace {

class OverwriteQuestionTest : public KorvelTest {
protected:
    // The folder that holds the existing file.
    StandinWorkspace workspace;
};

TEST_F(OverwriteQuestionTest, SaveDialogAsksBeforeItTakesAnExistingFile) {
    const std::string existing = makeFileInWorkspace(workspace, "clip.swf");
    HWND field = findControl(form1, "textSwfSave");
    setWindowText(field, "before");
    HWND dialog = clickForDialog(korvel->id(), form1, "swfSave");
    ASSERT_NE(dialog, nullptr);

    for (const int answer : {IDNO, IDYES}) {
        chooseFile(dialog, existing);
        HWND question = waitForDialogOwnedBy(korvel->id(), dialog);
        ASSERT_NE(question, nullptr) << "no question before an existing file is overwritten";
        // The platform's own question, in its own words.
        EXPECT_NE(messageBoxText(question).find("already exists"), std::string::npos) << messageBoxText(question);
        EXPECT_NE(GetDlgItem(question, IDYES), nullptr);
        EXPECT_NE(GetDlgItem(question, IDNO), nullptr);
        EXPECT_EQ(windowText(field), "before") << "taken before the answer";
        if (answer == IDNO) saveScreenshot(question, "overwrite-question");
        pressDialogButton(question, answer);
        // The next pass looks for a question owned by the same dialog, so this one must be gone or
        // it could be found again.
        ASSERT_TRUE(waitUntilClosed(question));
        if (answer == IDNO) {
            EXPECT_TRUE(IsWindowVisible(dialog)) << "a no leaves the choice open";
            EXPECT_EQ(windowText(field), "before");
        }
    }
    EXPECT_TRUE(waitUntilClosed(dialog)) << "still open after yes";
    EXPECT_EQ(windowText(field), existing);
}

}  // namespace
}  // namespace korvel::e2e
