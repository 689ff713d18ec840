/*
 * Pins down where a window ends up when its stored or asked place does not suit the monitors at
 * hand. placeOnMonitors moves a window without resizing it, fitOnMonitors also brings a sizable
 * one into its size range, and placeClearOf moves a window off a given rectangle. Rectangles are
 * written as left, top, width and height, so a right edge is left plus width. The tables share the
 * constant work areas defined between them, and each row is one call with its expected result.
 */
#include "model/ScreenPlacement.h"

#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

// The rows fill in only the left and top of shown. The size is compared with that of stored,
// because placeOnMonitors must hand it back unchanged even when the window is larger than the
// monitor.
struct PlacementCase {
    const char* description;
    Rect stored;
    Rect shown;
};

void PrintTo(const PlacementCase& placement, std::ostream* out) { *out << placement.description; }

class ScreenPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// Two monitors side by side, the right one lower and with a task bar at its bottom.
const std::vector<Rect> monitors = {{0, 0, 1280, 984}, {1280, 200, 1920, 1040}};

TEST_P(ScreenPlacementTest, AWindowOffEveryMonitorComesOntoTheNearest) {
    const Rect shown = placeOnMonitors(GetParam().stored, monitors);
    EXPECT_EQ(shown.left, GetParam().shown.left);
    EXPECT_EQ(shown.top, GetParam().shown.top);
    EXPECT_EQ(shown.width, GetParam().stored.width);
    EXPECT_EQ(shown.height, GetParam().stored.height);
}

// The right monitor spans 1280 to 3200 across and 200 to 1240 down. A window 163 wide at 3150
// would end at 3313, so it moves to 3200 - 163 = 3037. One 300 high below the left monitor moves
// to 984 - 300 = 684. A window that the two monitors cover together stays where it is, and one too
// large for its monitor is aligned to the top left corner.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ScreenPlacementTest,
    ::testing::Values(
        PlacementCase{"on a monitor stays", {100, 100, 400, 300}, {100, 100}},
        PlacementCase{"partly on a monitor comes wholly onto it", {-390, -290, 400, 300}, {0, 0}},
        PlacementCase{"partly past the right edge comes wholly onto the monitor", {3150, 500, 163, 42}, {3037, 500}},
        PlacementCase{"across two monitors side by side stays", {1100, 300, 400, 300}, {1100, 300}},
        PlacementCase{"left of everything comes to the left edge", {-5000, 100, 400, 300}, {0, 100}},
        PlacementCase{"beyond the right monitor comes onto it", {9000, 500, 400, 300}, {2800, 500}},
        PlacementCase{"above the right monitor comes below its top", {2000, -900, 400, 300}, {2000, 200}},
        PlacementCase{"below the left monitor comes above its bottom", {100, 1500, 400, 300}, {100, 684}},
        PlacementCase{"larger than the monitor keeps its top left corner on it", {-9000, -9000, 3000, 2000}, {0, 0}}),
    test_support::NameFromDescription{});

// An empty list gives nothing to move towards, so the place comes back as it was. A plain TEST can
// share the suite name, since the parameterised tests are registered with the prefix EdgeCases in
// front.
TEST(ScreenPlacementTest, NoMonitorsKnownLeavesThePlace) {
    const Rect shown = placeOnMonitors({-5000, -5000, 10, 10}, {});
    EXPECT_EQ(shown.left, -5000);
}

// workAreas points at one of the constant vectors of this namespace and is dereferenced without a
// check, so a row must always set it. Unlike in PlacementCase, all four numbers of shown are
// compared.
struct FitCase {
    const char* description;
    const std::vector<Rect>* workAreas;
    Rect asked;
    Fitting fitting;
    Rect shown;
};

void PrintTo(const FitCase& fit, std::ostream* out) { *out << fit.description; }

// 1280 x 1024 with a task bar at the bottom.
const std::vector<Rect> largeScreen = {{0, 0, 1280, 996}};
// 800 x 600 with a task bar at the bottom.
const std::vector<Rect> smallScreen = {{0, 0, 800, 572}};
// The default Fitting describes a window whose size must not change: in the rows that use it, only
// the place differs between asked and shown.
constexpr Fitting fixedSize{};
// Never shown smaller than this.
constexpr Fitting sizable{true, 89, 122};

class FitOnMonitorsTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitOnMonitorsTest, TheWindowIsShownOnAWorkAreaInItsSizeRange) {
    const FitCase& fit = GetParam();
    const Rect shown = fitOnMonitors(fit.asked, fit.fitting, *fit.workAreas);
    EXPECT_EQ(shown.left, fit.shown.left);
    EXPECT_EQ(shown.top, fit.shown.top);
    EXPECT_EQ(shown.width, fit.shown.width);
    EXPECT_EQ(shown.height, fit.shown.height);
}

// The size is settled before the place. A 5 x 5 window at {795, 567} first grows to 89 x 122 and
// is then moved to 800 - 89 = 711 and 572 - 122 = 450. In the last row 420 of the 500 pixels
// across lie on the right monitor, so that one is chosen: the height shrinks from 1200 to 1040,
// and the window moves to its corner {1280, 200}. In the gap row the part right of 1280 and above
// 200 is on no monitor, so the window moves left to 1280 - 400 = 880.
INSTANTIATE_TEST_SUITE_P(
    Screens, FitOnMonitorsTest,
    ::testing::Values(
        FitCase{"in its range on the screen stays", &smallScreen, {100, 100, 178, 244}, sizable, {100, 100, 178, 244}},
        FitCase{"a design place right of a small screen comes onto it", &smallScreen, {859, 120, 178, 244}, sizable,
                {622, 120, 178, 244}},
        FitCase{"below a small screen comes above its bottom", &smallScreen, {100, 700, 178, 244}, fixedSize,
                {100, 328, 178, 244}},
        FitCase{"left of a small screen comes to its left edge", &smallScreen, {-500, 100, 178, 244}, sizable,
                {0, 100, 178, 244}},
        FitCase{"above a small screen comes below its top", &smallScreen, {100, -400, 178, 244}, fixedSize,
                {100, 0, 178, 244}},
        FitCase{"on a monitor left of the others that is gone comes onto the nearest", &monitors,
                {-2000, 300, 400, 300}, sizable, {0, 300, 400, 300}},
        FitCase{"on a monitor right of the others that is gone comes onto the nearest", &monitors,
                {3300, 400, 400, 300}, sizable, {2800, 400, 400, 300}},
        FitCase{"sizable and larger than the work area is shrunk to it and brought onto it", &smallScreen,
                {-50, -20, 1200, 900}, sizable, {0, 0, 800, 572}},
        FitCase{"of fixed size and larger than the work area keeps its size and its top left corner on it",
                &smallScreen, {900, 700, 1000, 800}, fixedSize, {0, 0, 1000, 800}},
        FitCase{"a tiny stored size grows to the minimum", &smallScreen, {100, 100, 5, 5}, sizable,
                {100, 100, 89, 122}},
        FitCase{"a tiny stored size in the far corner grows onto the screen", &smallScreen, {795, 567, 5, 5}, sizable,
                {711, 450, 89, 122}},
        FitCase{"across two monitors side by side stays", &monitors, {1100, 300, 400, 300}, sizable,
                {1100, 300, 400, 300}},
        FitCase{"a design place partly off a small screen comes wholly onto it", &smallScreen, {700, 50, 170, 60},
                fixedSize, {630, 50, 170, 60}},
        FitCase{"a design place larger than a small screen keeps its top left corner on it", &smallScreen,
                {-10, 100, 900, 300}, fixedSize, {0, 100, 900, 300}},
        FitCase{"a design place across two monitors side by side stays", &monitors, {1100, 300, 400, 300},
                fixedSize, {1100, 300, 400, 300}},
        FitCase{"a design place partly in the gap above the lower monitor comes onto one", &monitors,
                {1100, 100, 400, 300}, fixedSize, {880, 100, 400, 300}},
        FitCase{"a stored place partly off a small screen comes wholly onto it", &smallScreen, {700, 50, 170, 130},
                sizable, {630, 50, 170, 130}},
        FitCase{"a bar stored at 96 DPI and read at 144 DPI comes wholly onto the screen", &largeScreen,
                {1216, 73, 163, 42}, fixedSize, {1117, 73, 163, 42}},
        FitCase{"mostly on the right monitor and taller is shrunk to it and brought onto it", &monitors,
                {1200, 250, 500, 1200}, sizable, {1280, 200, 500, 1040}}),
    test_support::NameFromDescription{});

// With no work area known even the minimum size is not applied: the width stays 1 although sizable
// asks for at least 89.
TEST(FitOnMonitorsTest, NoMonitorsKnownLeavesPlaceAndSize) {
    const Rect shown = fitOnMonitors({-5000, -5000, 1, 1}, sizable, {});
    EXPECT_EQ(shown.left, -5000);
    EXPECT_EQ(shown.width, 1);
}

// As in PlacementCase, shown gives only the place, and the size is compared with that of asked.
struct ClearCase {
    const char* description;
    Rect asked;
    Rect shown;
};

void PrintTo(const ClearCase& clear, std::ostream* out) { *out << clear.description; }

// The options window's buttons at 144 DPI, on the large screen.
constexpr Rect buttons{775, 742, 346, 41};

class PlaceClearOfTest : public ::testing::TestWithParam<ClearCase> {};

// Three things are wanted at once: the rectangle uncovered, the window on the work area, and the
// shortest way there. The size is never traded for any of them.
TEST_P(PlaceClearOfTest, TheWindowIsMovedTheLeastThatUncoversTheRectangleOnTheWorkArea) {
    const ClearCase& clear = GetParam();
    const Rect shown = placeClearOf(clear.asked, buttons, largeScreen);
    EXPECT_EQ(shown.left, clear.shown.left);
    EXPECT_EQ(shown.top, clear.shown.top);
    EXPECT_EQ(shown.width, clear.asked.width);
    EXPECT_EQ(shown.height, clear.asked.height);
}

// The buttons span 775 to 1121 across and 742 to 783 down. In the second row, going right to 1121
// costs 92 pixels and left to 625 costs 404, while above and below lack the height for 800, so
// right wins. In the fourth row, above at 742 - 200 = 542 costs 58 and below at 783 costs 183, so
// above wins. When no side has room, the window stays, even though it covers the buttons.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, PlaceClearOfTest,
    ::testing::Values(
        ClearCase{"clear of the rectangle stays", {1029, 204, 251, 330}, {1029, 204}},
        ClearCase{"tall over the rectangle's right end moves right of it", {1029, 150, 150, 800}, {1121, 150}},
        ClearCase{"over its left end moves left of it", {700, 500, 150, 400}, {625, 500}},
        ClearCase{"too wide to go beside it moves above it", {100, 600, 1100, 200}, {100, 542}},
        ClearCase{"with no room beside, above nor below stays", {0, 0, 1280, 990}, {0, 0}}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::ui
