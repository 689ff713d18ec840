/*
 * Checks how a control's place and visibility follow from the containers around it, and how twips
 * and pixels convert into each other. The container tests build the same nested layout afresh for
 * each case, change it through setCurrentTab, setVisible or setPlace, and then ask about one
 * control. The conversions need only numbers and a dpi: an inch has 1440 twips, so a pixel is 1440
 * / dpi of them, 15 at 96 dpi.
 */
#include "model/ControlGeometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/Twips.h"
#include "model/Window.h"

namespace korvel::ui {
namespace {

// A tab strip holding a label on tab 1 and, on tab 2, a frame holding a text box; beside them a
// button, and a frame hidden by design with a label in it.
std::vector<ControlDesign> nestedLayout() {
    // Tabs count from 0, so the three items make tabs 0 to 2. Tab 0 holds no control, which lets a
    // case put everything on the strip out of sight.
    ControlDesign tabStrip{.name = "tabStrip", .kind = ControlKind::TabStrip, .place = {100, 200, 5000, 4000}};
    tabStrip.items = {"zero", "one", "two"};
    // Each place is relative to the container named beside it, and a container is listed before
    // the controls it holds.
    return {
        tabStrip,
        {.name = "onTabOne", .kind = ControlKind::Label, .place = {30, 40, 900, 200}, .container = "tabStrip",
         .tab = 1},
        {.name = "frame", .kind = ControlKind::Frame, .place = {300, 600, 2000, 1500}, .container = "tabStrip",
         .tab = 2},
        {.name = "inFrame", .kind = ControlKind::TextBox, .place = {15, 45, 600, 300}, .container = "frame"},
        {.name = "button", .kind = ControlKind::Button, .place = {120, 75, 1200, 375}},
        {.name = "hiddenFrame", .kind = ControlKind::Frame, .place = {0, 4500, 2000, 900}, .visible = false},
        {.name = "inHiddenFrame", .kind = ControlKind::Label, .place = {60, 60, 600, 200},
         .container = "hiddenFrame"},
    };
}

class NestedWindow {
public:
    NestedWindow() : window_(nullptr, WindowDesign{.name = "nested"}, nestedLayout()) {}
    // Refers into the window that this object owns, so the result must not outlive the object.
    Control& operator[](const std::string& name) { return window_[name]; }

private:
    Window window_;
};

struct ShownCase {
    // Also becomes part of the test's name, where GoogleTest allows no blanks, hence the joined
    // words.
    const char* name;
    int currentTab;
    const char* hidden;  // a control hidden in code, or empty
    const char* control;
    bool shown;
};

void PrintTo(const ShownCase& shownCase, std::ostream* out) { *out << shownCase.name; }

class ShownOnScreenTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownOnScreenTest, FollowsTheControlAndEveryContainerAroundIt) {
    const ShownCase& shownCase = GetParam();
    NestedWindow window;
    window["tabStrip"].setCurrentTab(shownCase.currentTab);
    // An empty name starts with the terminating zero, so the test on its first character skips
    // this step.
    if (*shownCase.hidden) window[shownCase.hidden].setVisible(false);
    EXPECT_EQ(shownOnScreen(window[shownCase.control]), shownCase.shown);
}

// The text box inFrame has the longest chain: its frame must be visible, tab 2 must be current and
// the strip must be visible. The rows for it break one of these links at a time.
INSTANTIATE_TEST_SUITE_P(
    Containers, ShownOnScreenTest,
    ::testing::Values(ShownCase{"ControlOutsideContainersIsShown", 0, "", "button", true},
                      ShownCase{"ControlHiddenInCodeIsNotShown", 0, "button", "button", false},
                      ShownCase{"ControlOnTheCurrentTabIsShown", 1, "", "onTabOne", true},
                      ShownCase{"ControlOnAnotherTabIsNotShown", 0, "", "onTabOne", false},
                      ShownCase{"ControlInAFrameOnTheCurrentTabIsShown", 2, "", "inFrame", true},
                      ShownCase{"ControlInAFrameOnAnotherTabIsNotShown", 1, "", "inFrame", false},
                      ShownCase{"ControlInAFrameHiddenInCodeIsNotShown", 2, "frame", "inFrame", false},
                      ShownCase{"ControlInAFrameHiddenByDesignIsNotShown", 0, "", "inHiddenFrame", false},
                      ShownCase{"ControlOnAHiddenTabStripIsNotShown", 1, "tabStrip", "onTabOne", false},
                      ShownCase{"HiddenTabStripHidesAFrameOnIt", 2, "tabStrip", "inFrame", false}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    const char* control;
    const char* moved;  // a container moved in code to (1000, 2000), or empty
    Rect place;
};

void PrintTo(const PlaceCase& placeCase, std::ostream* out) { *out << placeCase.name; }

class PlaceInWindowTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceInWindowTest, AddsThePlaceOfEveryContainer) {
    const PlaceCase& placeCase = GetParam();
    NestedWindow window;
    if (*placeCase.moved) {
        Control& moved = window[placeCase.moved];
        // Only left and top change. The container keeps its size, so a wrong result can come only
        // from the offsets.
        moved.setPlace({1000, 2000, moved.place().width, moved.place().height});
    }
    const Rect place = placeInWindow(window[placeCase.control]);
    EXPECT_EQ(place.left, placeCase.place.left);
    EXPECT_EQ(place.top, placeCase.place.top);
    EXPECT_EQ(place.width, placeCase.place.width);
    EXPECT_EQ(place.height, placeCase.place.height);
}

// At rest inFrame lies at 100 + 300 + 15 = 415 and 200 + 600 + 45 = 845. With the frame moved, its
// 300 and 600 become 1000 and 2000, which gives 1115 and 2245; with the strip moved, its 100 and
// 200 do, which gives 1315 and 2645.
INSTANTIATE_TEST_SUITE_P(
    Containers, PlaceInWindowTest,
    ::testing::Values(PlaceCase{"ControlOutsideContainersKeepsItsPlace", "button", "", {120, 75, 1200, 375}},
                      PlaceCase{"ControlOnATabStripIsOffsetByIt", "onTabOne", "", {130, 240, 900, 200}},
                      PlaceCase{"ControlInAFrameOnATabStripIsOffsetByBoth", "inFrame", "", {415, 845, 600, 300}},
                      PlaceCase{"MovingTheFrameMovesItsContents", "inFrame", "frame", {1115, 2245, 600, 300}},
                      PlaceCase{"MovingTheTabStripMovesTheFramesContents", "inFrame", "tabStrip",
                                {1315, 2645, 600, 300}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// The two rectangles are written differently: twips holds left, top, width and height, but pixels
// holds left, top, right and bottom.
struct PixelCase {
    const char* name;
    Rect twips;
    int dpi;
    PixelRect pixels;
};

void PrintTo(const PixelCase& pixelCase, std::ostream* out) { *out << pixelCase.name; }

class TwipsToPixelsTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(TwipsToPixelsTest, RoundsEachEdgeHalfAwayFromZero) {
    const PixelCase& pixelCase = GetParam();
    const PixelRect pixels = twipsToPixels(pixelCase.twips, pixelCase.dpi);
    EXPECT_EQ(pixels.left, pixelCase.pixels.left);
    EXPECT_EQ(pixels.top, pixelCase.pixels.top);
    EXPECT_EQ(pixels.right, pixelCase.pixels.right);
    EXPECT_EQ(pixels.bottom, pixelCase.pixels.bottom);
}

// The right edge is left plus width, converted as one sum: in the first row (15 + 1440) / 15 = 97.
// In the third, 8 / 15 is just over a half and gives 1, while 7 / 15 is just under and gives 0. In
// the last, the edges at 7 and 8 twips become 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Rounding, TwipsToPixelsTest,
    ::testing::Values(PixelCase{"FifteenTwipsAPixelAt96Dpi", {15, 30, 1440, 720}, 96, {1, 2, 97, 50}},
                      PixelCase{"TwelveTwipsAPixelAt120Dpi", {12, 24, 1440, 720}, 120, {1, 2, 121, 62}},
                      PixelCase{"HalfAPixelRoundsUp", {8, 7, 15, 15}, 96, {1, 0, 2, 1}},
                      PixelCase{"NegativeHalfPixelRoundsAwayFromZero", {-8, -7, 0, 0}, 96, {-1, 0, -1, 0}},
                      // The width alone would give no pixel; its edges give one.
                      PixelCase{"EdgesConvertedOnTheirOwn", {7, 0, 1, 15}, 96, {0, 0, 1, 1}}),
    [](const ::testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.name); });

TEST(PixelsToTwipsTest, TruncatesToWholeTwips) {
    EXPECT_EQ(pixelsToTwips(1, 96), 15);
    EXPECT_EQ(pixelsToTwips(1, 120), 12);
    EXPECT_EQ(pixelsToTwips(7, 144), 70);
    // The one inexact case here: 1440 / 200 is 7.2, and the fraction is dropped.
    EXPECT_EQ(pixelsToTwips(1, 200), 7);
}

}  // namespace
}  // namespace korvel::ui
