/*
 * Checks the swatch control: its starting colours and size, its answer to clicks and focus, and
 * the measure of its oval. The control tests each build a fresh host window, because clicks and
 * focus changes leave lasting colours behind. The oval comes from a plain function of width and
 * height and needs no window.
 */
#include "model/Colorful.h"

#include <gtest/gtest.h>

#include "model/Window.h"

namespace korvel::ui {
namespace {

// A window that holds one swatch, as any window's layout table can.
struct SwatchWindow {
    Window window{nullptr, WindowDesign{.name = "host"}, {colorfulDesign("Colorful1", 120, 120)}};
    // Has to follow window, which must exist before the lookup.
    Control& swatch = window["Colorful1"];
};

TEST(ColorfulTest, StartsYellowOnOrangeWithTheWindowTextOutlineAtItsDefaultSize) {
    SwatchWindow host;
    EXPECT_EQ(Color(host.swatch), 0x00FFFFu);
    EXPECT_EQ(host.swatch.foreColour(), systemWindowText);
    EXPECT_EQ(host.swatch.design().backColour, 0x0080FFu);
    EXPECT_EQ(host.swatch.place().width, 4800);
    EXPECT_EQ(host.swatch.place().height, 3600);
}

TEST(ColorfulTest, ColorIsTheFillAndAClickMakesItBlueForGood) {
    SwatchWindow host;
    setColor(host.swatch, 0x0000FF);
    EXPECT_EQ(Color(host.swatch), 0x0000FFu);
    int hostClicks = 0;
    // Assigning Click must not replace the swatch's own change to blue.
    host.swatch.Click = [&hostClicks] { ++hostClicks; };
    host.swatch.userClick();
    EXPECT_EQ(Color(host.swatch), 0xFF0000u);
    host.swatch.userClick();
    EXPECT_EQ(Color(host.swatch), 0xFF0000u);
    EXPECT_EQ(hostClicks, 2) << "the host's own click handler still runs";
}

TEST(ColorfulTest, TheOutlineFollowsTheFocus) {
    SwatchWindow host;
    host.swatch.gotFocus();
    EXPECT_EQ(host.swatch.foreColour(), white);
    host.swatch.lostFocus();
    // Black, and not the window text colour from before the first focus.
    EXPECT_EQ(host.swatch.foreColour(), black);
    host.swatch.gotFocus();
    EXPECT_EQ(host.swatch.foreColour(), white);
}

TEST(ColorfulTest, TheOvalIsInsetByHalfItsOutlineAndNeverOfNegativeSize) {
    EXPECT_EQ(colorfulOval(100, 60), (OvalPlace{2.5, 2.5, 95, 55}));
    EXPECT_EQ(colorfulOval(5, 5), (OvalPlace{2.5, 2.5, 0, 0}));
    // The outline takes 5 off each side: 3 - 5 is held at 0, while 200 - 5 gives 195.
    EXPECT_EQ(colorfulOval(3, 200), (OvalPlace{2.5, 2.5, 0, 195}));
    EXPECT_EQ(colorfulOval(0, 0), (OvalPlace{2.5, 2.5, 0, 0}));
}

}  // namespace
}  // namespace korvel::ui
