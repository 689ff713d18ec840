/*
 * Drives a ui::Window through a real Win32View and checks that the model's frame and the rectangle
 * Windows reports agree, at 15 model units to a pixel. The base fixture owns the view and the
 * window, and the derived fixtures supply a design and load it. One design has its native window
 * right after the load; the other, marked startsHidden, gets it when the view idles or the window
 * is shown. The tests change one side, the model or the native window, and then compare both.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "../InProcessProgram.h"

namespace korvel::wintest {
namespace {

// A bare window of the real view.
class ViewedWindowTest : public ::testing::Test {
protected:
    explicit ViewedWindowTest(ui::WindowDesign design) : window{&view, std::move(design), {}} {}
    // Hidden first: Wine waits for every visible top-level window that is destroyed.
    ~ViewedWindowTest() override {
        window.hide();
        // Closed in the destructor's body, while the view is still alive, because members are
        // destroyed only after the body ends.
        window.close();
    }

    // The order of these members matters: view is built from the three above it, and window keeps
    // to the same rule by coming after the view whose address it is given.
    HINSTANCE instance = GetModuleHandleW(nullptr);
    win32::PictureIcons pictures;
    win32::ApplicationWindow applicationWindow{instance, "KorvelPlaceTest", "Korvel place test"};
    win32::Win32View view{instance, applicationWindow.handle(), pictures};
    ui::Window window;
};

// Where the model believes the window is.
class WindowPlaceTest : public ViewedWindowTest {
protected:
    WindowPlaceTest()
        : ViewedWindowTest({.name = "placed", .caption = "Placed", .clientWidth = 3000, .clientHeight = 2000}) {
        window.load();
        handle = windowNamed("placed");
    }

    HWND handle = nullptr;
};

TEST_F(WindowPlaceTest, APlaceOffEveryMonitorIsShownOnOneAndTheModelTakesIt) {
    window.setLeft(200000);
    window.setTop(200000);
    window.show();
    pumpMessages();
    RECT shown;
    GetWindowRect(handle, &shown);
    EXPECT_LT(shown.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_LT(shown.top, GetSystemMetrics(SM_CYVIRTUALSCREEN));
    // The model must have given up its 200000: a window shown at pixel 300 has to read 4500 here.
    EXPECT_EQ(window.frame().left, shown.left * 15) << "the place saved is the place seen";
    EXPECT_EQ(window.frame().top, shown.top * 15);
}

TEST_F(WindowPlaceTest, APlaceOnTheScreenIsKeptAsTheModelHasIt) {
    // 1507 / 15 is 100.47 and 1493 / 15 is 99.53. A model that read its place back from the screen
    // would hold a multiple of 15, such as 1500, so the exact values prove that a place needing no
    // correction is left alone.
    window.setLeft(1507);  // no whole number of pixels
    window.setTop(1493);
    window.show();
    pumpMessages();
    EXPECT_EQ(window.frame().left, 1507);
    EXPECT_EQ(window.frame().top, 1493);
}

TEST_F(WindowPlaceTest, AWindowMovedOffTheScreenWhileShownComesBack) {
    window.show();
    pumpMessages();
    // The window is already visible, so the correction has to follow from the move itself and not
    // from show.
    window.setLeft(-200000);
    pumpMessages();
    RECT shown;
    GetWindowRect(handle, &shown);
    // SM_XVIRTUALSCREEN is the desktop's left edge, which is negative when a monitor stands left
    // of the primary one.
    EXPECT_GT(shown.right, GetSystemMetrics(SM_XVIRTUALSCREEN));
    EXPECT_EQ(window.frame().left, shown.left * 15);
}

TEST_F(WindowPlaceTest, ASizableWindowIsShownNoLargerThanTheWorkAreaNorSmallerThanHalfItsDesign) {
    ui::Window sizable{&view,
                       ui::WindowDesign{.name = "sizable", .caption = "Sizable",
                                        .border = ui::BorderStyle::SizableToolWindow, .clientWidth = 3000,
                                        .clientHeight = 2000},
                       {}};
    sizable.load();
    HWND sizableHandle = windowNamed("sizable");
    // The outer size as designed, borders included, taken before any resize as the measure for the
    // lower limit.
    RECT design;
    GetWindowRect(sizableHandle, &design);
    RECT workArea;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);

    sizable.setWidth(1000000);
    sizable.setHeight(1000000);
    sizable.show();
    pumpMessages();
    RECT shown;
    GetWindowRect(sizableHandle, &shown);
    EXPECT_LE(shown.right - shown.left, workArea.right - workArea.left);
    EXPECT_LE(shown.bottom - shown.top, workArea.bottom - workArea.top);
    EXPECT_EQ(sizable.frame().width, (shown.right - shown.left) * 15);

    // Hidden first, so that the lower limit is also applied on showing. 15 units are one pixel;
    // with a designed outer width of 216 pixels, the window must come out at least 108 wide.
    sizable.hide();
    sizable.setWidth(15);
    sizable.setHeight(15);
    sizable.show();
    pumpMessages();
    GetWindowRect(sizableHandle, &shown);
    EXPECT_GE(shown.right - shown.left, (design.right - design.left) / 2);
    EXPECT_GE(shown.bottom - shown.top, (design.bottom - design.top) / 2);
    EXPECT_EQ(sizable.frame().height, (shown.bottom - shown.top) * 15);
    sizable.hide();
    sizable.close();
}

TEST_F(WindowPlaceTest, AMoveFromOutsideReachesTheModel) {
    window.show();
    pumpMessages();
    // SWP_NOSIZE makes the two zeros ignored. The call bypasses the model, which has to learn of
    // the move from the native window.
    SetWindowPos(handle, nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pumpMessages();
    EXPECT_EQ(window.frame().left, 50 * 15);
    EXPECT_EQ(window.frame().top, 60 * 15);
}

// A window that starts hidden, as the launch bar does; its design place is 100, 100 pixels.
class HiddenStartTest : public ViewedWindowTest {
protected:
    HiddenStartTest()
        : ViewedWindowTest({.name = "late", .caption = "Late", .startsHidden = true, .clientLeft = 1500,
                            .clientTop = 1500, .clientWidth = 3000, .clientHeight = 2000}) {
        window.load();
    }
};

RECT frameOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return frame;
}

TEST_F(HiddenStartTest, IsMadeOnceTheFirstFrameIsShownWhereTheProgramPlacedItMeanwhile) {
    EXPECT_EQ(windowNamed("late"), nullptr);
    window.setLeft(3000);
    window.setTop(4500);
    view.idle();
    HWND made = windowNamed("late");
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(IsWindowVisible(made));
    // setLeft and setTop place the outer frame: 3000 / 15 = 200 and 4500 / 15 = 300.
    EXPECT_EQ(frameOf(made).left, 200);
    EXPECT_EQ(frameOf(made).top, 300);
    EXPECT_EQ(window.frame().left, 3000);
    EXPECT_EQ(window.frame().width, (frameOf(made).right - frameOf(made).left) * 15) << "the model has the outer frame";
}

TEST_F(HiddenStartTest, IsMadeAtOnceWhenShownSoonerAtItsDesignPlace) {
    window.show();
    // No idle and no pumping come before this, so show itself must have made the window.
    HWND made = windowNamed("late");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(IsWindowVisible(made));
    // The design's 1500 places the client area, so its origin is converted to screen coordinates
    // instead of comparing the frame's corner.
    POINT client{0, 0};
    ClientToScreen(made, &client);
    EXPECT_EQ(client.x, 100) << "the client area at the design place";
    EXPECT_EQ(client.y, 100);
    EXPECT_EQ(window.frame().left, frameOf(made).left * 15) << "the place saved is the place seen";
}

}  // namespace
}  // namespace korvel::wintest
