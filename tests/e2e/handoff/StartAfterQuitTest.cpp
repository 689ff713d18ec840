#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "harness/Harness.h"
#include "harness/KorvelTest.h"

namespace korvel::e2e {
namespace {

class StartAfterQuitTest : public KorvelTest {};

// An editor that starts Korvel again right after the user quit it expects a Korvel, not nothing.
TEST_F(StartAfterQuitTest, LeavesOneKorvelWithItsWindowShown) {
    click(form1, "schluss");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    KorvelProcess next;
    ASSERT_TRUE(korvel->hasEnded(std::chrono::milliseconds(15000))) << "the first one did not end";
    EXPECT_NE(next.waitForVisibleWindow("Form1"), nullptr) << "the new start showed nothing";
    EXPECT_FALSE(next.hasEnded(std::chrono::milliseconds(1000))) << "the new start did not stay";
}

}  // namespace
}  // namespace korvel::e2e
