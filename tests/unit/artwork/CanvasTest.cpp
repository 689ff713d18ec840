/*
 * Draws shapes on a small canvas and checks the pixels, then tests shapes and paints on their own
 * without a canvas. The canvas tests fill a shape with a paint, read the pixels back and look at
 * alpha and colour separately. The shape cases ask whether a point is covered, and the paint tests
 * call a paint with a point and check the colour it gives there.
 */
#include "artwork/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <vector>

#include "support/ArgbChannels.h"
#include "support/CaseNames.h"

namespace korvel::artwork {
namespace {

using test_support::alphaOf;
using test_support::blueOf;
using test_support::redOf;

constexpr int size = 20;  // one pixel a design unit
// Channels are given as alpha, red, green, blue, each from 0 to 255.
constexpr Colour red{255, 255, 0, 0};
constexpr Colour blue{255, 0, 0, 255};
const Rect wholeSquare{0, 0, designSize, designSize};

// Pixels lie row by row from the top left, so (10, 10) is index 10 * 20 + 10 = 210; x and y must
// stay within 0 to 19.
std::uint32_t pixelAt(const std::vector<std::uint32_t>& pixels, int x, int y) { return pixels[y * size + x]; }

TEST(Canvas, AnEllipseCoversItsAreaWithSoftEdgesAndItsTrueColour) {
    Canvas canvas(size);
    canvas.fill(ellipse(wholeSquare), solid(red));
    const auto pixels = canvas.pixels();
    double covered = 0;
    bool softEdge = false;
    for (const std::uint32_t pixel : pixels) {
        // Each pixel adds its covered fraction, so the sum is the drawn area in pixels even where
        // the edge is soft.
        covered += alphaOf(pixel) / 255.0;
        softEdge |= alphaOf(pixel) > 0 && alphaOf(pixel) < 255;
        // Edge pixels are partly transparent, never darkened by what is not drawn.
        if (alphaOf(pixel) > 0) {
            EXPECT_EQ(redOf(pixel), 255);
        }
    }
    // The circle's area is pi * 400 / 4, about 314.2 pixels, and the sum may be off by 400 * 0.005
    // = 2.
    EXPECT_NEAR(covered, std::numbers::pi * size * size / 4, size * size * 0.005);
    EXPECT_TRUE(softEdge);
    EXPECT_EQ(alphaOf(pixelAt(pixels, 10, 10)), 255);
    EXPECT_EQ(alphaOf(pixelAt(pixels, 0, 0)), 0);
}

TEST(Canvas, PaintLaidOverOtherPaintBlendsByItsOpacity) {
    Canvas canvas(size);
    canvas.fill(rectangle({0, 0, 10, 20}), solid(blue));
    canvas.fill(rectangle(wholeSquare), solid({128, 255, 0, 0}));
    const auto pixels = canvas.pixels();
    const std::uint32_t overBlue = pixelAt(pixels, 5, 5);
    // Opacity 128 of 255 over opaque blue gives red 255 * 128 / 255 = 128 and leaves blue 127,
    // with full alpha.
    EXPECT_EQ(alphaOf(overBlue), 255);
    EXPECT_NEAR(redOf(overBlue), 128, 1);
    EXPECT_NEAR(blueOf(overBlue), 127, 1);
    const std::uint32_t overNothing = pixelAt(pixels, 15, 5);
    EXPECT_EQ(alphaOf(overNothing), 128);
    // Over nothing the paint keeps its full red and only alpha drops to 128: colours are read back
    // unmultiplied by alpha.
    EXPECT_EQ(redOf(overNothing), 255);
    EXPECT_EQ(blueOf(overNothing), 0);
}

struct CoverCase {
    const char* description;
    Shape shape;
    Point point;
    bool covered;
};

void PrintTo(const CoverCase& testCase, std::ostream* out) { *out << testCase.description; }

// The outer circle has radius 10 and the hole radius 5, both round (10, 10), so (2.5, 10), at
// distance 7.5, lies in the ring.
Shape ring() { return cut(ellipse(wholeSquare), ellipse({5, 5, 10, 10})); }
std::vector<Point> triangle() { return {{0, 0}, {10, 0}, {0, 10}}; }

class ShapeCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(ShapeCover, CoversWhatItsDescriptionSays) {
    EXPECT_EQ(GetParam().shape.covers(GetParam().point), GetParam().covered);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeCover,
    ::testing::Values(
        CoverCase{"a cut leaves a hole", ring(), {10, 10}, false},
        CoverCase{"a cut keeps the rest", ring(), {2.5f, 10}, true},
        CoverCase{"a union covers what either covers", unite(rectangle({0, 0, 2, 2}), ring()), {1, 1}, true},
        CoverCase{"a polygon covers its inside", polygon(triangle()), {2, 2}, true},
        CoverCase{"a polygon leaves what lies beyond its long edge", polygon(triangle()), {6, 6}, false},
        CoverCase{"a crossed polygon leaves what it surrounds twice",
                  polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 2}, {8, 2}, {8, 8}, {5, 8}, {5, 2}}),
                  {6, 5}, false},
        CoverCase{"a scaled and moved shape covers where it went", transformed(rectangle({0, 0, 1, 1}), 4, {10, 10}),
                  {13.5f, 13.5f}, true},
        CoverCase{"a scaled and moved shape leaves where it was", transformed(rectangle({0, 0, 1, 1}), 4, {10, 10}),
                  {0.5f, 0.5f}, false},
        CoverCase{"an outline covers near its edge", outlineOf(triangle(), 2), {5, -0.9f}, true},
        CoverCase{"an outline covers round its corners", outlineOf(triangle(), 2), {-0.7f, -0.7f}, true},
        CoverCase{"an outline leaves the middle", outlineOf(triangle(), 2), {3, 3}, false},
        CoverCase{"a rim covers just inside the edge", ellipseRim(wholeSquare, 1), {0.5f, 10}, true},
        CoverCase{"a rim leaves the inside", ellipseRim(wholeSquare, 1), {1.5f, 10}, false}),
    test_support::NameFromDescription{});

TEST(Paint, ARadialFadeRunsFromTheEdgeToItsCentre) {
    // The fade passes 0 at the edge and 1 at the centre. To the right the edge is 15 away from the
    // centre, so x = 12.5 is halfway and mixes evenly.
    const Paint fade = radialFade(wholeSquare, {5, 10}, [](float t) { return mix(blue, red, t); });
    EXPECT_EQ(fade({5, 10}).red, 255) << "the centre";
    EXPECT_EQ(fade({0, 10}).blue, 255) << "the edge nearest the centre";
    EXPECT_EQ(fade({20, 10}).blue, 255) << "the far edge";
    EXPECT_NEAR(fade({12.5f, 10}).red, 128, 1) << "halfway to the far edge";
}

TEST(Paint, AGradientKeepsItsEndColoursBeyondItsEnds) {
    const Paint gradient = linearGradient({0, 0}, {10, 10}, red, blue);
    EXPECT_EQ(gradient({-5, -5}).red, 255);
    EXPECT_EQ(gradient({20, 20}).blue, 255);
    // A point off the line counts by its projection: (10, 0) falls on (5, 5), the middle of the
    // gradient.
    EXPECT_NEAR(gradient({10, 0}).red, 128, 1);
}

}  // namespace
}  // namespace korvel::artwork
