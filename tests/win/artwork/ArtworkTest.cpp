/*
 * Draws the program's icons at several sizes, reads their pixels back and judges them by rough
 * measures rather than against stored images. Each icon must have the asked size, transparent
 * corners and a mostly opaque body. Beyond that, the balls are judged by average colour, a smooth
 * edge and a white digit, and the window picture by its shares of blue and red. Further tests
 * check that the digits differ, that Picture::None gives no icon, and that the window icon is red
 * with a light mark.
 */
#include "platform/win32/artwork/PictureIcons.h"

#include "IconPixels.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

namespace korvel::win32 {
namespace {

using korvel::ui::Picture;
using testing::alphaOf;
using testing::blueOf;
using testing::greenOf;
using testing::IconPixels;
using testing::readIconPixels;
using testing::redOf;

// Chooses which set of colour checks a picture goes through in the test below.
enum class Look { RedBall, GreyBall, Windows };

struct PictureCase {
    Picture picture;
    Look look;
    const char* name;
};

void PrintTo(const PictureCase& testCase, std::ostream* out) { *out << testCase.name; }

const PictureCase pictureCases[] = {
    {Picture::CompileAndOpen6, Look::RedBall, "CompileAndOpen6"},
    {Picture::CompileAndOpen7, Look::RedBall, "CompileAndOpen7"},
    {Picture::CompileAndOpen8, Look::RedBall, "CompileAndOpen8"},
    {Picture::OpenOnly6, Look::GreyBall, "OpenOnly6"},
    {Picture::OpenOnly7, Look::GreyBall, "OpenOnly7"},
    {Picture::OpenOnly8, Look::GreyBall, "OpenOnly8"},
    {Picture::SwitchWindows, Look::Windows, "SwitchWindows"},
};

struct ColourAverage {
    double red = 0, green = 0, blue = 0;
};

// High only when all three channels are high, so it tells white from strong colours: a pixel of
// 255, 0, 0 gives 0, while pure white gives 255.
int darkestChannel(std::uint32_t pixel) { return std::min({redOf(pixel), greenOf(pixel), blueOf(pixel)}); }

// The colour of the body, leaving out the white marks and the light highlight drawn on it.
ColourAverage averageOfBody(const IconPixels& pixels) {
    ColourAverage average;
    int count = 0;
    for (const auto pixel : pixels.argb) {
        // Pixels that are partly transparent belong to the edge, and those with every channel at
        // 160 or more to the marks. Both would pull the average away from the body's colour.
        if (alphaOf(pixel) < 255 || darkestChannel(pixel) >= 160) continue;
        average.red += redOf(pixel);
        average.green += greenOf(pixel);
        average.blue += blueOf(pixel);
        ++count;
    }
    // With no body pixel the average stays 0, and a red check then fails, since 0 is not greater
    // than 3 * 0.
    if (count > 0) {
        average.red /= count;
        average.green /= count;
        average.blue /= count;
    }
    return average;
}

// The digits and the play triangle are white.
int whitePixelsInCentre(const IconPixels& pixels) {
    int count = 0;
    // Covers the middle four tenths each way. At size 20 that is 6 to 13, or 64 pixels, of which
    // the callers want more than 20 * 20 / 40 = 10 to be white.
    for (int y = pixels.height * 3 / 10; y < pixels.height * 7 / 10; ++y) {
        for (int x = pixels.width * 3 / 10; x < pixels.width * 7 / 10; ++x) {
            const auto pixel = pixels.at(x, y);
            if (alphaOf(pixel) == 255 && darkestChannel(pixel) >= 240) ++count;
        }
    }
    return count;
}

// What every icon must be: the asked size, covering a good part of its square and showing
// what is behind it at the corners, so its alpha channel came through.
void expectWellFormed(const IconPixels& pixels, int size) {
    // The size comes first because the corners below are addressed by it. ASSERT leaves only this
    // helper on failure, and the calling test goes on.
    ASSERT_EQ(pixels.width, size);
    ASSERT_EQ(pixels.height, size);
    const auto opaque = std::count_if(pixels.argb.begin(), pixels.argb.end(),
                                      [](auto pixel) { return alphaOf(pixel) == 255; });
    // A full disc covers about 78 percent of its square, so half leaves room for its soft edge.
    EXPECT_GT(opaque, size * size / 2);
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
        EXPECT_EQ(alphaOf(pixels.at(x, y)), 0) << "corner " << x << "," << y;
    }
}

// A round edge is smooth only when some of its pixels are partly transparent.
void expectSmoothEdge(const IconPixels& pixels) {
    EXPECT_TRUE(std::any_of(pixels.argb.begin(), pixels.argb.end(),
                            [](auto pixel) { return alphaOf(pixel) > 0 && alphaOf(pixel) < 255; }));
}

class PictureIcon : public ::testing::TestWithParam<std::tuple<PictureCase, int>> {};

TEST_P(PictureIcon, IsDrawnAtTheAskedSizeInItsColours) {
    // The parameter pairs one picture with one size, as Combine delivers them.
    const auto [testCase, size] = GetParam();
    PictureIcons icons;
    const HICON icon = icons.picture(testCase.picture, size);
    ASSERT_TRUE(icon);
    const IconPixels pixels = readIconPixels(icon);
    expectWellFormed(pixels, size);

    const ColourAverage average = averageOfBody(pixels);
    switch (testCase.look) {
    case Look::RedBall:
        expectSmoothEdge(pixels);
        EXPECT_GT(average.red, 3 * average.green);
        EXPECT_GT(average.red, 3 * average.blue);
        EXPECT_GT(whitePixelsInCentre(pixels), size * size / 40) << "no digit";
        break;
    case Look::GreyBall:
        expectSmoothEdge(pixels);
        // Grey means nearly equal channels, so they may differ by at most 4 on average.
        EXPECT_NEAR(average.red, average.green, 4);
        EXPECT_NEAR(average.green, average.blue, 4);
        EXPECT_GT(whitePixelsInCentre(pixels), size * size / 40) << "no digit";
        break;
    case Look::Windows: {
        const auto share = [&pixels](auto isWanted) {
            // A whole percentage, rounded down: at size 20 the 5 percent asked for below means at
            // least 20 of the 400 pixels.
            return std::count_if(pixels.argb.begin(), pixels.argb.end(), isWanted) * 100 / pixels.argb.size();
        };
        // The margins of 60 and 80 leave out greys and whites, whose red and blue are close
        // together.
        EXPECT_GE(share([](auto pixel) { return blueOf(pixel) > redOf(pixel) + 60; }), 5) << "no title bars";
        EXPECT_GE(share([](auto pixel) { return redOf(pixel) > blueOf(pixel) + 80; }), 5) << "no arrow";
        break;
    }
    }
}

// Seven pictures at three sizes make 21 tests.
INSTANTIATE_TEST_SUITE_P(AllPictures, PictureIcon,
                         ::testing::Combine(::testing::ValuesIn(pictureCases), ::testing::Values(20, 30, 40)),
                         test_support::NameFromDescription{});

TEST(PictureIcon, DigitsTellTheBallsOfOneColourApart) {
    const Picture ballsByColour[][3] = {
        {Picture::CompileAndOpen6, Picture::CompileAndOpen7, Picture::CompileAndOpen8},
        {Picture::OpenOnly6, Picture::OpenOnly7, Picture::OpenOnly8}};
    PictureIcons icons;
    for (const auto& balls : ballsByColour) {
        // Size 20 is the smallest one tested above and leaves the digits the fewest pixels to
        // differ in. All three pairs are compared, since two of them would not rule out that the
        // third is equal.
        const IconPixels six = readIconPixels(icons.picture(balls[0], 20));
        const IconPixels seven = readIconPixels(icons.picture(balls[1], 20));
        const IconPixels eight = readIconPixels(icons.picture(balls[2], 20));
        EXPECT_NE(six.argb, seven.argb);
        EXPECT_NE(seven.argb, eight.argb);
        EXPECT_NE(six.argb, eight.argb);
    }
}

TEST(PictureIcon, NoneIsEmpty) { EXPECT_FALSE(PictureIcons().picture(Picture::None, 20)); }

TEST(WindowIcon, IsARedEmblemWithALightMarkAtBothSizes) {
    PictureIcons icons;
    for (const int size : {16, 32}) {
        // Adds the size to a failure message, which would otherwise not tell the two rounds of the
        // loop apart.
        SCOPED_TRACE(size);
        const HICON icon = icons.windowIcon(size);
        ASSERT_TRUE(icon);
        const IconPixels pixels = readIconPixels(icon);
        expectWellFormed(pixels, size);
        expectSmoothEdge(pixels);
        const ColourAverage average = averageOfBody(pixels);
        EXPECT_GT(average.red, 3 * average.green);
        EXPECT_GT(whitePixelsInCentre(pixels), size * size / 40);
    }
}

}  // namespace
}  // namespace korvel::win32
