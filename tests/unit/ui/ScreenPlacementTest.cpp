#include "model/ScreenPlacement.h"

#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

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

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ScreenPlacementTest,
    ::testing::Values(
        PlacementCase{"on a monitor stays", {100, 100, 400, 300}, {100, 100}},
        PlacementCase{"partly on a monitor stays", {-390, -290, 400, 300}, {-390, -290}},
        PlacementCase{"left of everything comes to the left edge", {-5000, 100, 400, 300}, {0, 100}},
        PlacementCase{"beyond the right monitor comes onto it", {9000, 500, 400, 300}, {2800, 500}},
        PlacementCase{"above the right monitor comes below its top", {2000, -900, 400, 300}, {2000, 200}},
        PlacementCase{"below the left monitor comes above its bottom", {100, 1500, 400, 300}, {100, 684}},
        PlacementCase{"larger than the monitor keeps its top left corner on it", {-9000, -9000, 3000, 2000}, {0, 0}}),
    test_support::NameFromDescription{});

TEST(ScreenPlacementTest, NoMonitorsKnownLeavesThePlace) {
    const Rect shown = placeOnMonitors({-5000, -5000, 10, 10}, {});
    EXPECT_EQ(shown.left, -5000);
}

}  // namespace
}  // namespace korvel::ui
