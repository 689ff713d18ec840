#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "harness/Harness.h"
#include "harness/ProcessList.h"
#include "harness/ProcessWindows.h"
#include "harness/RegistryListing.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"

namespace korvel::e2e {
namespace {

constexpr int startCount = 10;
constexpr auto quietPeriod = std::chrono::milliseconds(1000);
// Ten cold starts at once under Wine, and a start that gives up waiting for a window.
constexpr auto settleTimeout = std::chrono::milliseconds(60000);

// The text fields a Quit stores, keyed as they are listed; spread over the order in which they
// are written, so that two instances quitting together would leave some of each.
constexpr struct {
    const char* control;
    const char* key;
} markedFields[] = {{"textAs", "Settings\\asFile"},         {"textSwfSave", "Settings\\swfSaveFile"},
                    {"textSwfFind", "Settings\\swfFindFile"}, {"textPath1", "Settings\\cp1"},
                    {"textPath3", "Settings\\cp3"},           {"textExclude", "Settings\\excludeFile"}};

class ParallelStartsTest : public ::testing::Test {
protected:
    void SetUp() override { clearStoredSettings(); }

    void startAllAtOnce() {
        std::vector<std::thread> starters;
        for (auto& start : starts) starters.emplace_back([&start] { start = std::make_unique<KorvelProcess>(); });
        for (std::thread& starter : starters) starter.join();
    }
    // Every start has handed over and ended, or runs and shows its options window.
    bool settled() const {
        return std::ranges::all_of(starts, [](const auto& start) {
            if (start->hasEnded()) return true;
            HWND form1 = start->window("Form1");
            return form1 && IsWindowVisible(form1);
        });
    }
    std::vector<const KorvelProcess*> running() const {
        std::vector<const KorvelProcess*> found;
        for (const auto& start : starts) {
            if (!start->hasEnded()) found.push_back(start.get());
        }
        return found;
    }

    std::vector<std::unique_ptr<KorvelProcess>> starts = std::vector<std::unique_ptr<KorvelProcess>>(startCount);
    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
};

// An editor's key pressed again and again starts Korvel many times at once: one instance takes
// every request, and it alone stores its settings on Quit.
TEST_F(ParallelStartsTest, LeaveOneKorvelThatAloneStoresItsSettings) {
    startAllAtOnce();
    ASSERT_TRUE(waitUntil([&] { return settled(); }, settleTimeout));
    Sleep(quietPeriod.count());  // the shortcut timer that the handed-over keys armed
    for (const auto& start : starts) {
        if (start->hasEnded()) EXPECT_EQ(start->exitCode(), 0u);
    }
    EXPECT_EQ(processesNamed(L"Korvel.exe").size(), 1u);

    const std::vector<const KorvelProcess*> instances = running();
    ASSERT_FALSE(instances.empty());
    for (size_t index = 0; index < instances.size(); ++index) {
        // The handed-over F5 finds no compiler: its message box goes before the fields are marked.
        while (HWND box = shownMessageBox(instances[index]->id())) {
            closeAndSeeNoOther(box, instances[index]->id(), quietPeriod);
        }
        HWND form1 = instances[index]->window("Form1");
        for (const auto& field : markedFields) {
            setWindowText(findControl(form1, field.control), "instance " + std::to_string(index));
        }
    }
    for (const KorvelProcess* instance : instances) {
        PostMessageW(findControl(instance->window("Form1"), "schluss"), BM_CLICK, 0, 0);
    }
    for (const KorvelProcess* instance : instances) {
        EXPECT_TRUE(instance->hasEnded(std::chrono::milliseconds(15000)));
    }

    SettingsListing listed = listedSettings();
    std::set<std::string> writers;
    for (const auto& field : markedFields) writers.insert(listed[field.key]);
    EXPECT_EQ(writers.size(), 1u) << "the stored fields come from more than one instance";
    EXPECT_TRUE(writers.begin()->starts_with("instance ")) << *writers.begin();
}

// The first start has its flag but is still setting up when the second one comes: the second
// waits for its window and hands the request over, which the first runs once it has started.
TEST_F(ParallelStartsTest, ASecondStartWhileTheFirstStartsHandsItsRequestOver) {
    storeSetting("Path", "mtasc", workspace.compilerPath());
    storeSetting("Path", "player7", workspace.playerPath(7));
    storeSetting("Settings", "asFile", workspace.sourcePath());
    storeSetting("Settings", "swfSaveFile", workspace.swfPath());
    const KorvelProcess first;
    const KorvelProcess second;
    ASSERT_TRUE(endsUnseen(second));
    EXPECT_NE(first.waitForVisibleWindow("Form1"), nullptr);
    const std::vector<std::string> expected{"compiler", playerCommandLine(workspace, 7, workspace.swfPath())};
    waitUntil([&] { return loggedRuns(workspace).size() >= expected.size(); });
    Sleep(quietPeriod.count());  // a second action, if one were coming
    EXPECT_EQ(loggedRuns(workspace), expected);
    EXPECT_FALSE(first.hasEnded());
}

}  // namespace
}  // namespace korvel::e2e
