/*
 * Runs handOffToRunningInstance against a scripted desktop and checks how a start behaves when
 * another instance may already hold the flag. The desktop answers flag checks and window searches
 * from its OtherInstance script and logs what it is asked to do; each test calls start() and then
 * compares those logs and the final state. Script time is counted in flag checks and pauses, not
 * in real time. One group of cases has the window ready at once, the other lets it come late or
 * not at all, and two single tests cover a first start and the search order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/Main.h"
#include "support/CaseNames.h"

namespace korvel::app {
namespace {

// Stands for "does not happen": the counters here climb by one from 0 and do not get past it, so a
// flag held for this many checks stays held and a window due after this many pauses stays hidden.
constexpr int never = std::numeric_limits<int>::max();

// What the other instance does while this start looks for it: it holds the flag through the
// first `flagHeldChecks` checks, and has its application window, 7, from the `windowAfterPauses`th
// pause of this start on.
struct OtherInstance {
    // Left at its defaults, the script is an instance that keeps its flag, shows its window before
    // the first pause and answers.
    int flagHeldChecks = never;
    int windowAfterPauses = 0;
    bool answers = true;
};

// A desktop with at most one other instance.
class ScriptedDesktop : public HandOffPlatform {
public:
    explicit ScriptedDesktop(OtherInstance other) : other_(other) {}

    bool anotherInstanceRunning() override {
        // Once this start has the flag, further checks answer false without being counted, so
        // flagChecks stops at the check that took it.
        if (holdsFlag) return false;
        // The check itself takes the flag when it is free. With flagHeldChecks 1, the first check
        // compares 1 > 1 and reports another instance; the second compares 2 > 1, so this start
        // gets the flag.
        holdsFlag = ++flagChecks > other_.flagHeldChecks;
        return !holdsFlag;
    }
    std::string applicationTitle() const override { return title; }
    void setApplicationTitle(const std::string& newTitle) override { title = newTitle; }
    WindowHandle findWindow(const std::string& className, const std::string& searchedTitle) override {
        searched.push_back(className + "|" + searchedTitle);
        // With windowAfterPauses 3, searches made after two pauses still find nothing, and those
        // after the third find the window.
        const bool shown = pauses >= other_.windowAfterPauses;
        // Class name and title must both match exactly, and 0 means that no window was found.
        return shown && className == "ThunderRT6Main" && searchedTitle == "Korvel" ? 7 : 0;
    }
    void allowToComeToFront(WindowHandle applicationWindow) override { allowedToFront.push_back(applicationWindow); }
    bool sendKeyAndWait(WindowHandle applicationWindow, int keyCode) override {
        // Packs the target and the key into one number, so key 116 sent to window 7 is logged as
        // 7116 and one comparison checks both.
        sentKeys.push_back(static_cast<int>(applicationWindow) * 1000 + keyCode);
        return other_.answers;
    }
    bool sendPathAndWait(WindowHandle applicationWindow, const std::string& path) override {
        sentPaths.push_back(std::to_string(applicationWindow) + "|" + path);
        return other_.answers;
    }
    // The process ends inside this call: nothing after it runs.
    void endProcess() override {
        // Set before the throw, as nothing after it runs and the tests read it once the stack has
        // unwound.
        ended = true;
        throw ProcessEnded{};
    }
    void pause(std::chrono::milliseconds duration) override {
        ++pauses;
        paused += duration;
    }
    struct ProcessEnded {};

    void start(const std::string& path = {}) {
        // The end of the process arrives here as an exception that has left the hand-off early.
        // Swallowing it lets the test go on to inspect the desktop; other exception types pass
        // through to the test.
        try {
            handOffToRunningInstance(*this, path);
        } catch (const ProcessEnded&) {
        }
    }

    std::string title = "Korvel";
    std::vector<std::string> searched;
    std::vector<WindowHandle> allowedToFront;
    std::vector<int> sentKeys;
    std::vector<std::string> sentPaths;
    bool ended = false;
    bool holdsFlag = false;
    int flagChecks = 0;
    int pauses = 0;
    std::chrono::milliseconds paused{0};

private:
    OtherInstance other_;
};

struct HandOffCase {
    const char* description;
    OtherInstance other;
    bool ends;
    const char* titleAfter;
    bool holdsFlagAfter;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside the type;
// failures then show the description instead of raw bytes.
void PrintTo(const HandOffCase& handOff, std::ostream* out) { *out << handOff.description; }

// Instantiated cases run under the suite name EdgeCases/HandOffTest, so the plain TESTs further
// down can use the bare name without a clash of fixtures.
class HandOffTest : public ::testing::TestWithParam<HandOffCase> {};

TEST_P(HandOffTest, HandsOverAndEndsOnlyWhenTheRunningInstanceAnswers) {
    ScriptedDesktop desktop(GetParam().other);
    desktop.start();
    EXPECT_EQ(desktop.ended, GetParam().ends);
    EXPECT_EQ(desktop.title, GetParam().titleAfter);
    EXPECT_EQ(desktop.holdsFlag, GetParam().holdsFlagAfter);
    // Exactly one entry is expected in each case, so permission is given once even where the
    // instance then fails to answer.
    EXPECT_EQ(desktop.allowedToFront, std::vector<WindowHandle>{7}) << "the running instance raises itself";
    EXPECT_EQ(desktop.sentKeys, std::vector<int>{7 * 1000 + 116}) << "one F5 to the running instance";
    EXPECT_EQ(desktop.pauses, 0) << "a window found at once is not waited for";
    EXPECT_TRUE(desktop.sentPaths.empty());
}

// A start given a file hands that over instead of the key, and ends or stays on the same terms.
TEST_P(HandOffTest, HandsAGivenFileOverInsteadOfTheKey) {
    ScriptedDesktop desktop(GetParam().other);
    desktop.start(R"(C:\work\src\Main.as)");
    EXPECT_EQ(desktop.ended, GetParam().ends);
    EXPECT_EQ(desktop.title, GetParam().titleAfter);
    EXPECT_EQ(desktop.holdsFlag, GetParam().holdsFlagAfter);
    EXPECT_EQ(desktop.allowedToFront, std::vector<WindowHandle>{7});
    EXPECT_EQ(desktop.sentPaths, std::vector<std::string>{R"(7|C:\work\src\Main.as)"});
    EXPECT_TRUE(desktop.sentKeys.empty()) << "the file's action replaces the shortcut key";
}

// The last two cases differ only in the second flag check. While the flag stays held, this start
// goes on without it; with flagHeldChecks 1, the check after the unanswered request takes it, so
// holdsFlagAfter is true. In both the title ends as "Korvel", which later starts search for.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, HandOffTest,
    ::testing::Values(HandOffCase{"an answering instance takes the request", {}, true, "unwanted instance", false},
                      HandOffCase{"an instance that does not answer leaves this start as the findable one",
                                  {.answers = false},
                                  false,
                                  "Korvel",
                                  false},
                      HandOffCase{"an instance that closed without answering leaves its flag to this start",
                                  {.flagHeldChecks = 1, .answers = false},
                                  false,
                                  "Korvel",
                                  true}),
    test_support::NameFromDescription{});

struct WaitCase {
    const char* description;
    OtherInstance other;
    bool ends;
    const char* titleAfter;
    bool holdsFlagAfter;
    std::chrono::milliseconds paused;
};

void PrintTo(const WaitCase& wait, std::ostream* out) { *out << wait.description; }

class WaitForWindowTest : public ::testing::TestWithParam<WaitCase> {};

// The other instance has its flag before its window: a start in between waits for the window.
TEST_P(WaitForWindowTest, WaitsForTheWindowWhileTheFlagIsHeld) {
    ScriptedDesktop desktop(GetParam().other);
    desktop.start();
    EXPECT_EQ(desktop.ended, GetParam().ends);
    EXPECT_EQ(desktop.title, GetParam().titleAfter);
    EXPECT_EQ(desktop.holdsFlag, GetParam().holdsFlagAfter);
    EXPECT_EQ(desktop.paused, GetParam().paused);
    EXPECT_EQ(desktop.sentKeys.size(), GetParam().ends ? 1u : 0u);
    // A window that comes after 3 pauses means 4 checks. The count also holds when the last check
    // takes the flag: flagHeldChecks 4 gives 4 pauses and 5 checks.
    EXPECT_EQ(desktop.flagChecks, desktop.pauses + 1) << "the flag is checked again after every pause";
}

// The pause totals are compared exactly, so giving up must come after pauses that add up to
// runningInstancePatience, neither more nor less. In the last case checks 1 to 4 find the flag
// held and each is followed by a pause; check 5 takes it, hence 4 intervals.
INSTANTIATE_TEST_SUITE_P(
    StillStarting, WaitForWindowTest,
    ::testing::Values(WaitCase{"a window that comes after a few polls takes the request",
                               {.windowAfterPauses = 3},
                               true,
                               "unwanted instance",
                               false,
                               3 * windowPollInterval},
                      WaitCase{"no window while the flag stays held gives up after the patience",
                               {.windowAfterPauses = never},
                               false,
                               "unwanted instance",
                               false,
                               runningInstancePatience},
                      WaitCase{"the flag gone before the window came makes this start the findable instance",
                               {.flagHeldChecks = 4, .windowAfterPauses = never},
                               false,
                               "Korvel",
                               true,
                               4 * windowPollInterval}),
    test_support::NameFromDescription{});

// With 0 held checks the first check compares 1 > 0 and takes the flag at once, so the window
// search must not be reached.
TEST(HandOffTest, AFirstStartTakesTheFlagAndLooksForNothing) {
    ScriptedDesktop alone({.flagHeldChecks = 0});
    alone.start();
    EXPECT_TRUE(alone.holdsFlag);
    EXPECT_TRUE(alone.searched.empty());
    EXPECT_EQ(alone.title, "Korvel");
}

// The script allows just one round: the first check finds the flag held, the three searches fail,
// and the check after the pause takes the flag. A second round would log the class names again and
// break the exact comparison.
TEST(HandOffTest, SearchesTheThreeClassNamesInOrderUntilOneIsFound) {
    ScriptedDesktop endedMeanwhile({.flagHeldChecks = 1, .windowAfterPauses = never});
    endedMeanwhile.start();
    EXPECT_TRUE(endedMeanwhile.allowedToFront.empty());
    EXPECT_EQ(endedMeanwhile.searched,
              (std::vector<std::string>{"ThunderRTMain|Korvel", "ThunderRT5Main|Korvel", "ThunderRT6Main|Korvel"}));
}

}  // namespace
}  // namespace korvel::app
