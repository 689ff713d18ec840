#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "harness/DragEnd.h"
#include "harness/Harness.h"
#include "harness/KorvelTest.h"
#include "harness/OleDrag.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

constexpr const char* openOnlySwfBefore = R"(C:\clips\before.swf)";
constexpr const char* notASwf = "Dieses Feld erwartet eine SWF-Datei mit der Endung *.swf.";

struct DropCase {
    const char* name;
    int version;  // of the player button dropped on
    bool asText;  // a text selection instead of a file list
    std::vector<std::string> dropped;
    const char* message = nullptr;  // none: the first file opens
    // Puts a path that names no player into the field for this version before the drop. The
    // message is then about the player, although the dropped file itself is acceptable.
    bool wrongPlayerPath = false;
};

void PrintTo(const DropCase& dropCase, std::ostream* out) { *out << dropCase.name; }

// Korvel in open-only mode showing its launch bar, with the stand-in players.
class BarDropTest : public KorvelTest, public ::testing::WithParamInterface<DropCase> {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
        setWindowText(findControl(form1, "textNoCompile"), openOnlySwfBefore);
        click(form1, "checkNoCompile");
        click(form1, "miniOpen");
        bar = korvel->waitForVisibleWindow("miniBar");
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(findControl(bar, "openPlayer7")) != FALSE; }));
    }
    std::string openOnlySwf() const { return windowText(findControl(form1, "textNoCompile")); }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
    HWND bar = nullptr;
};

TEST_P(BarDropTest, OpensADroppedSwfOrSaysWhyNot) {
    const DropCase& dropCase = GetParam();
    const std::string playerField = "textPlayer" + std::to_string(dropCase.version);
    if (dropCase.wrongPlayerPath) setWindowText(findControl(form1, playerField.c_str()), R"(C:\Flash\player)");
    const DragData data = dropCase.asText ? textSelection(dropCase.dropped.front()) : fileList(dropCase.dropped);
    HWND button = findControl(bar, ("openPlayer" + std::to_string(dropCase.version)).c_str());
    // The drag runs beside this thread, which has to find and close the message meanwhile. The
    // lambda refers to data and button; both are declared before the future, whose destructor
    // waits for the thread, so they outlive the drag even when an ASSERT returns early.
    std::future<DropOutcome> drop = std::async(std::launch::async, [&] { return dragAndDrop(data, button); });

    if (dropCase.message) {
        HWND box = waitForMessageBox(korvel->id());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(drop.wait_for(std::chrono::seconds(5)), std::future_status::ready)
            << "the file manager must not wait for the message to be answered";
        EXPECT_EQ(messageBoxText(box), dropCase.message);
        EXPECT_EQ(windowText(box), "Korvel");
        closeMessageBox(box);
    }
    const DropOutcome outcome = waitForDragEnd(drop, korvel->id());
    EXPECT_EQ(outcome.result, DRAGDROP_S_DROP);
    EXPECT_EQ(outcome.effect, static_cast<DWORD>(DROPEFFECT_NONE));

    if (dropCase.message) {
        // That nothing starts cannot be waited for, so a player gets a second to appear in the log
        // before the log is read.
        Sleep(1000);  // a player that should not start
        EXPECT_TRUE(workspace.loggedCommandLines().empty());
        EXPECT_EQ(openOnlySwf(), openOnlySwfBefore);
        // Only a player report brings the main window back; the drop handler's own message does not.
        EXPECT_EQ(IsWindowVisible(form1) != FALSE, dropCase.wrongPlayerPath);
        EXPECT_EQ(IsWindowVisible(bar) != FALSE, !dropCase.wrongPlayerPath);
    } else {
        const std::string& first = dropCase.dropped.front();
        ASSERT_TRUE(waitUntil([&] { return !workspace.loggedCommandLines().empty(); }));
        // Comparing the whole list also proves that just one player started: FirstOfSeveral drops
        // intro.swf and notes.txt and must log a single line, for intro.swf.
        EXPECT_EQ(workspace.loggedCommandLines(),
                  std::vector<std::string>{playerCommandLine(workspace, dropCase.version, first)});
        EXPECT_EQ(openOnlySwf(), first);
    }
}

// The Text case carries a path that would pass as a file, so only its being text can cause the
// refusal. EndingInCapitals expects INTRO.SWF to be refused: the ending is compared by case.
INSTANTIATE_TEST_SUITE_P(
    Drops, BarDropTest,
    ::testing::Values(DropCase{"Swf", 7, false, {R"(C:\work\my clips\intro.swf)"}},
                      DropCase{"FirstOfSeveral", 6, false, {R"(C:\work\intro.swf)", R"(C:\work\notes.txt)"}},
                      DropCase{"SwfOnPlayer8", 8, false, {R"(C:\work\outro.swf)"}},
                      DropCase{"EndingInCapitals", 7, false, {R"(C:\work\INTRO.SWF)"}, notASwf},
                      DropCase{"Text", 7, true, {R"(C:\work\intro.swf)"}, notASwf},
                      DropCase{"FirstIsNoSwf", 7, false, {R"(C:\work\notes.txt)", R"(C:\work\intro.swf)"}, notASwf},
                      DropCase{"WrongPlayerPath", 7, false, {R"(C:\work\intro.swf)"},
                               "Please enter correct path to FlashPlayer 7!", true}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
