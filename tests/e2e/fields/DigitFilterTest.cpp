#include <windows.h>

#include <gtest/gtest.h>

#include "harness/BellCounter.h"
#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/TabFocus.h"

namespace korvel::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for a beep that a key press rings to reach the X server.
constexpr auto bellDelay = 1000ms;

class DigitFilterTest : public KorvelTest {
protected:
    BellCounter bellCounter;
};

TEST_F(DigitFilterTest, DigitsGoIntoTheWidthAndALetterOnlyBeeps) {
    ASSERT_EQ(bellCounter.problem(), "");
    HWND breite = findControl(form1, "breite");
    ASSERT_TRUE(bringToForeground(form1));
    ASSERT_TRUE(tabTo(breite));
    // Entering the field selects all of it; under load that can come a moment after the focus.
    const auto length = static_cast<WORD>(windowText(breite).size());
    ASSERT_TRUE(waitUntil([&] { return SendMessageW(breite, EM_GETSEL, 0, 0) == MAKELRESULT(0, length); }));
    press({VK_DELETE});
    ASSERT_TRUE(waitUntil([&] { return windowText(breite).empty(); })) << windowText(breite);
    const int bellsBefore = bellCounter.bells();

    press({'1'});
    press({'2'});
    ASSERT_TRUE(waitUntil([&] { return windowText(breite) == "12"; })) << windowText(breite);
    Sleep(static_cast<DWORD>(bellDelay.count()));
    EXPECT_EQ(bellCounter.bells(), bellsBefore) << "a digit beeped";

    press({'A'});
    waitUntil([&] { return bellCounter.bells() > bellsBefore; });
    Sleep(static_cast<DWORD>(bellDelay.count()));
    EXPECT_EQ(windowText(breite), "12");
    EXPECT_EQ(bellCounter.bells(), bellsBefore + 1);
}

}  // namespace
}  // namespace korvel::e2e
