/*
 * Checks the colour dialog behind the background colour field: it opens on white whatever the
 * field holds, disables the options window meanwhile, leaves the field alone on Escape and writes
 * a chosen colour as six hex digits, red first.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "harness/CommonDialogs.h"
#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"

namespace korvel::e2e {
namespace {

const std::vector<std::string> white{"255", "255", "255"};

// The background colour field holds green before the picker opens.
class ColourDialogTest : public KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        farbe = findControl(form1, "farbe");
        setWindowText(farbe, "00FF00");
    }
    HWND openPicker() const { return clickForDialog(korvel->id(), form1, "colorPicker"); }

    HWND farbe = nullptr;
};

TEST_F(ColourDialogTest, OpensOnWhiteAndEscapeChangesNothing) {
    HWND dialog = openPicker();
    ASSERT_NE(dialog, nullptr) << "no dialog owned by the options window";
    EXPECT_EQ(colourBoxTexts(dialog), white);
    EXPECT_FALSE(IsWindowEnabled(form1)) << "the dialog is not modal";
    saveScreenshot(dialog, "colour-dialog");
    // The key press names no window, so the dialog has to be in front to receive it.
    ASSERT_TRUE(bringToForeground(dialog));
    press({VK_ESCAPE});
    ASSERT_TRUE(waitUntilClosed(dialog));
    EXPECT_EQ(windowText(farbe), "00FF00");
}

TEST_F(ColourDialogTest, WritesTheChosenColourRedFirstAndOpensOnWhiteAgain) {
    struct Choice {
        int red, green, blue;
        const char* written;
    };
    // Three different values reveal a swapped order: blue first would turn ABCDEF into EFCDAB. The
    // second round opens with FF0000 in the field, so the white it expects cannot come from there.
    for (const Choice& choice : {Choice{255, 0, 0, "FF0000"}, Choice{0xAB, 0xCD, 0xEF, "ABCDEF"}}) {
        SCOPED_TRACE(choice.written);
        HWND dialog = openPicker();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(colourBoxTexts(dialog), white) << "whatever the field holds";
        chooseColour(dialog, choice.red, choice.green, choice.blue);
        ASSERT_TRUE(waitUntilClosed(dialog));
        EXPECT_EQ(windowText(farbe), choice.written);
    }
}

}  // namespace
}  // namespace korvel::e2e
