/*
 * Checks a colour swatch by the pixels it really paints and by how it answers a click and the
 * focus. The fixture builds a real window around the swatch's model; a test changes the model or
 * sends a message, repaints, and then reads single pixels back. Repainting must come before
 * reading, because a change in the model need not be on the screen yet.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "../InProcessProgram.h"
#include "model/Colorful.h"
#include "platform/win32/base/DeviceContexts.h"

namespace korvel::wintest {
namespace {

// A shown window that holds one swatch of 100 x 60 pixels at 96 DPI, as any layout can.
class ColorfulTest : public ::testing::Test {
protected:
    ColorfulTest() {
        // The order matters: loading makes the native windows, so the swatch can be looked up only
        // afterwards, and pixels can be read only from a window that is shown and painted.
        window.load();
        window.show();
        swatch = windowNamed("swatch", windowNamed("swatchHost"));
        repaint();
    }
    ~ColorfulTest() override { window.close(); }

    void repaint() const {
        // RDW_UPDATENOW has the swatch painted before the call returns; the pump then handles
        // whatever was posted meanwhile.
        RedrawWindow(swatch, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        pumpMessages();
    }
    COLORREF pixel(int x, int y) const { return GetPixel(win32::WindowDeviceContext(swatch).get(), x, y); }

    // Members are built from top to bottom: the view uses the three above it, the window uses the
    // view, and `model` refers into the window. Keep this order.
    HINSTANCE instance = GetModuleHandleW(nullptr);
    win32::PictureIcons pictures;
    win32::ApplicationWindow applicationWindow{instance, "KorvelColorfulTest", "Korvel swatch test"};
    win32::Win32View view{instance, applicationWindow.handle(), pictures};
    ui::Window window{&view, ui::WindowDesign{.name = "swatchHost", .caption = "Swatch", .clientWidth = 3000,
                                              .clientHeight = 2000},
                      {[] {
                          ui::ControlDesign design = ui::colorfulDesign("swatch", 150, 150);
                          // Designs measure in twips, 15 to a pixel at 96 DPI: 1500 / 15 = 100 and
                          // 900 / 15 = 60.
                          design.place.width = 1500;
                          design.place.height = 900;
                          return design;
                      }()}};
    ui::Control& model = window["swatch"];
    HWND swatch = nullptr;
};

constexpr COLORREF orange = RGB(0xFF, 0x80, 0x00);

TEST_F(ColorfulTest, PaintsAYellowOvalWithAThickOutlineOnOrange) {
    ASSERT_NE(swatch, nullptr);
    RECT client;
    GetClientRect(swatch, &client);
    EXPECT_EQ(client.right, 100);
    EXPECT_EQ(client.bottom, 60);
    EXPECT_EQ(pixel(0, 0), orange) << "the corner outside the oval";
    EXPECT_EQ(pixel(50, 30), RGB(0xFF, 0xFF, 0x00)) << "the oval's inside";
    EXPECT_EQ(pixel(3, 30), GetSysColor(COLOR_WINDOWTEXT)) << "the outline at the left, inset by half its width";
    EXPECT_EQ(pixel(99, 59), orange) << "the far corner outside the oval";
    EXPECT_EQ(pixel(98, 30), GetSysColor(COLOR_WINDOWTEXT)) << "the outline reaches the right edge, inside it";
}

TEST_F(ColorfulTest, ColorAClickAndTheFocusRepaintTheOval) {
    // The model's colours hold red in the lowest byte, as COLORREF does. So 0x0000FF paints red,
    // and the 0xFF0000 that the click leaves paints blue.
    ui::setColor(model, 0x0000FF);
    repaint();
    EXPECT_EQ(pixel(50, 30), RGB(0xFF, 0, 0));

    // Sent straight to the swatch, so the real mouse does not matter; the point is the swatch's
    // middle in client pixels.
    SendMessageW(swatch, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 30));
    repaint();
    EXPECT_EQ(ui::Color(model), 0xFF0000u);
    EXPECT_EQ(pixel(50, 30), RGB(0, 0, 0xFF));
    EXPECT_EQ(GetFocus(), swatch) << "a click focuses it";
    EXPECT_EQ(pixel(3, 30), RGB(0xFF, 0xFF, 0xFF)) << "white outline with the focus";

    // Takes the keyboard focus away without giving it to another window.
    SetFocus(nullptr);
    repaint();
    EXPECT_EQ(pixel(3, 30), RGB(0, 0, 0)) << "black outline once the focus left";
}

}  // namespace
}  // namespace korvel::wintest
