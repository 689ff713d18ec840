#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Main.h"
#include "support/CaseNames.h"

namespace korvel::app {
namespace {

// A desktop with at most one running instance, whose application window is 7.
class ScriptedDesktop : public HandOffPlatform {
public:
    ScriptedDesktop(bool instanceFound, bool answers) : instanceFound_(instanceFound), answers_(answers) {}

    bool anotherInstanceRunning() override { return true; }
    std::string applicationTitle() const override { return title; }
    void setApplicationTitle(const std::string& newTitle) override { title = newTitle; }
    WindowHandle findWindow(const std::string& className, const std::string& searchedTitle) override {
        searched.push_back(className + "|" + searchedTitle);
        return instanceFound_ && className == "ThunderRT6Main" ? 7 : 0;
    }
    void allowToComeToFront(WindowHandle applicationWindow) override { allowedToFront.push_back(applicationWindow); }
    bool sendKeyAndWait(WindowHandle applicationWindow, int keyCode) override {
        sentKeys.push_back(static_cast<int>(applicationWindow) * 1000 + keyCode);
        return answers_;
    }
    // The process ends inside this call: nothing after it runs.
    void endProcess() override {
        ended = true;
        throw ProcessEnded{};
    }
    struct ProcessEnded {};

    std::string title = "Korvel";
    std::vector<std::string> searched;
    std::vector<WindowHandle> allowedToFront;
    std::vector<int> sentKeys;
    bool ended = false;

private:
    bool instanceFound_;
    bool answers_;
};

struct HandOffCase {
    const char* description;
    bool instanceFound;
    bool answers;
    bool ends;
    const char* titleAfter;
};

void PrintTo(const HandOffCase& handOff, std::ostream* out) { *out << handOff.description; }

class HandOffTest : public ::testing::TestWithParam<HandOffCase> {};

TEST_P(HandOffTest, HandsOverAndEndsOnlyWhenTheRunningInstanceAnswers) {
    ScriptedDesktop desktop(GetParam().instanceFound, GetParam().answers);
    try {
        handOffToRunningInstance(desktop);
    } catch (const ScriptedDesktop::ProcessEnded&) {
    }
    EXPECT_EQ(desktop.ended, GetParam().ends);
    EXPECT_EQ(desktop.title, GetParam().titleAfter);
    if (GetParam().instanceFound) {
        EXPECT_EQ(desktop.allowedToFront, std::vector<WindowHandle>{7}) << "the running instance raises itself";
        EXPECT_EQ(desktop.sentKeys, std::vector<int>{7 * 1000 + 116}) << "one F5 to the running instance";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, HandOffTest,
    ::testing::Values(HandOffCase{"an answering instance takes the request", true, true, true, "unwanted instance"},
                      HandOffCase{"an instance that does not answer leaves this start as the findable one", true,
                                  false, false, "Korvel"},
                      HandOffCase{"no window found keeps the replacement title", false, false, false,
                                  "unwanted instance"}),
    test_support::NameFromDescription{});

TEST(HandOffTest, SearchesTheThreeClassNamesInOrderUntilOneIsFound) {
    ScriptedDesktop nobody(false, false);
    handOffToRunningInstance(nobody);
    EXPECT_TRUE(nobody.allowedToFront.empty());
    EXPECT_EQ(nobody.searched,
              (std::vector<std::string>{"ThunderRTMain|Korvel", "ThunderRT5Main|Korvel", "ThunderRT6Main|Korvel"}));
}

}  // namespace
}  // namespace korvel::app
