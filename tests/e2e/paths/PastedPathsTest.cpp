// A path pasted as Explorer's "Copy as path" gives it, quoted, with a blank left after it:
// Korvel compiles and opens the player as with the bare path, and the field and the stored
// setting keep what was pasted.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "harness/Harness.h"
#include "harness/KorvelTest.h"
#include "harness/RegistryListing.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/textview/Clipboard.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

struct PastedCase {
    const char* description;
    const char* field;
    const char* storedAs;  // "Section\key"
    std::function<std::string(const StandinWorkspace&)> barePath;
};
void PrintTo(const PastedCase& pasted, std::ostream* out) { *out << pasted.description; }

class PastedPathTest : public KorvelTest, public ::testing::WithParamInterface<PastedCase> {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
    }
    // As a user pastes: the field's whole text selected, then replaced by the clipboard's.
    void paste(HWND field, const std::string& text) const {
        ASSERT_TRUE(win32::copyToClipboard(form1, win32::toWide(text)));
        SendMessageW(field, EM_SETSEL, 0, -1);
        SendMessageW(field, WM_PASTE, 0, 0);
    }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
};

TEST_P(PastedPathTest, CompilesAndOpensThePlayerAndTheFieldKeepsThePastedText) {
    const PastedCase& pasted = GetParam();
    HWND field = findControl(form1, pasted.field);
    const std::string copied = "\"" + pasted.barePath(workspace) + "\" ";
    paste(field, copied);
    ASSERT_EQ(windowText(field), copied);

    click(form1, "open7");

    ASSERT_TRUE(waitUntil([&] { return workspace.loggedCommandLines().size() >= 2; }));
    const std::vector<std::string> log = workspace.loggedCommandLines();
    EXPECT_EQ(log[0], "\"" + workspace.compilerPath() + "\" -swf \"" + workspace.swfPath() +
                          "\" -header 550:400:12:FFFFFF \"" + workspace.sourcePath() + "\"");
    EXPECT_EQ(log[1], playerCommandLine(workspace, 7, workspace.swfPath()));
    EXPECT_EQ(windowText(field), copied);
    saveScreenshot(form1, "pasted_" + test_support::testNameOf(pasted.description));

    click(form1, "schluss");
    ASSERT_TRUE(korvel->hasEnded(std::chrono::seconds(10)));
    EXPECT_EQ(listedSettings()[pasted.storedAs], copied);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PastedPathTest,
    ::testing::Values(PastedCase{"compiler copied as path with a trailing blank", "Text1", "Path\\mtasc",
                                 [](const StandinWorkspace& w) { return w.compilerPath(); }},
                      PastedCase{"source copied as path with a trailing blank", "textAs", "Settings\\asFile",
                                 [](const StandinWorkspace& w) { return w.sourcePath(); }},
                      PastedCase{"player copied as path with a trailing blank", "textPlayer7", "Path\\player7",
                                 [](const StandinWorkspace& w) { return w.playerPath(7); }}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
