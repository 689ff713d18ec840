#include <windows.h>

#include <gtest/gtest.h>

#include "../InProcessProgram.h"

namespace korvel::wintest {
namespace {

// A bare window of the real view, and where the model believes it is.
class WindowPlaceTest : public ::testing::Test {
protected:
    WindowPlaceTest() {
        window.load();
        handle = windowNamed("placed");
    }
    // Hidden first: Wine waits for every visible top-level window that is destroyed.
    ~WindowPlaceTest() override {
        window.hide();
        window.close();
    }

    HINSTANCE instance = GetModuleHandleW(nullptr);
    win32::PictureIcons pictures;
    win32::ApplicationWindow applicationWindow{instance, "KorvelPlaceTest", "Korvel place test"};
    win32::Win32View view{instance, applicationWindow.handle(), pictures};
    ui::Window window{&view, ui::WindowDesign{.name = "placed", .caption = "Placed", .clientWidth = 3000,
                                              .clientHeight = 2000},
                      {}};
    HWND handle = nullptr;
};

TEST_F(WindowPlaceTest, APlaceOffEveryMonitorIsShownOnOneAndKeptThroughTheFirstShow) {
    window.setLeft(200000);
    window.setTop(200000);
    window.show();
    pumpMessages();
    RECT shown;
    GetWindowRect(handle, &shown);
    EXPECT_LT(shown.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_LT(shown.top, GetSystemMetrics(SM_CYVIRTUALSCREEN));
    EXPECT_EQ(window.frame().left, 200000) << "the shown place is no move of the user's";
    EXPECT_EQ(window.frame().top, 200000);
}

TEST_F(WindowPlaceTest, AMoveFromOutsideReachesTheModel) {
    window.show();
    pumpMessages();
    SetWindowPos(handle, nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pumpMessages();
    EXPECT_EQ(window.frame().left, 50 * 15);
    EXPECT_EQ(window.frame().top, 60 * 15);
}

}  // namespace
}  // namespace korvel::wintest
