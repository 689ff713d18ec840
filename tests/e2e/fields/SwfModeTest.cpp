#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EnabledControls.h"
#include "PreviewColours.h"
#include "harness/Harness.h"
#include "harness/KorvelTest.h"
#include "harness/ScreenPixels.h"

namespace korvel::e2e {
namespace {

// Usable only while a new SWF file is made.
const std::vector<const char*> newFileControls = {"breite", "hoehe", "frameRate", "farbe", "Label1",
                                                  "Label4", "Label5", "Label6", "Label14", "Label7",
                                                  "Label11", "Label12", "colorPicker", "textSwfSave", "swfSave"};
// Usable only while an existing SWF file is used.
const std::vector<const char*> existingFileControls = {"textSwfFind", "swfFind"};

class SwfModeTest : public KorvelTest {
protected:
    // The header controls usable and the preview solid white exactly while a new file is made.
    void expectMode(bool newFile, const std::string& screenshot) const {
        EXPECT_TRUE(waitForEnabled(form1, newFileControls, newFile))
            << "not as the mode asks: " << controlsNotEnabledAs(form1, newFileControls, newFile);
        EXPECT_TRUE(waitForEnabled(form1, existingFileControls, !newFile))
            << "not as the mode asks: " << controlsNotEnabledAs(form1, existingFileControls, !newFile);
        const std::set<COLORREF> white{RGB(255, 255, 255)};
        const std::set<COLORREF> hatchedWhite{RGB(255, 255, 255), GetSysColor(COLOR_BTNFACE)};
        const std::set<COLORREF> preview = previewColours(form1, screenshot);
        EXPECT_EQ(preview, newFile ? white : hatchedWhite) << describeColours(preview);
        expectFrameDrawn(screenshot);
    }

    // The frame around both modes keeps its border and its plain inside whatever repainted.
    void expectFrameDrawn(const std::string& screenshot) const {
        // Read from a shot of the whole window, which repaints everything in it, the tab below too.
        HWND frame = findControl(form1, "Frame1");
        const ScreenPixels pixels(form1, screenshot + "_frame");
        ASSERT_FALSE(pixels.empty());
        const RECT client = clientAreaOnScreen(frame);
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        const RECT leftBorder{client.left, client.top + 20, client.left + 3, client.bottom - 20};
        const std::set<COLORREF> borderColours = pixels.coloursIn(leftBorder);
        EXPECT_TRUE(borderColours.size() > 1 || !borderColours.count(face)) << "no border: "
                                                                             << describeColours(borderColours);
        // Below the last row of fields nothing but the frame's own face shows.
        const RECT belowTheFields{client.left + 10, client.bottom - 10, client.right - 10, client.bottom - 6};
        const std::set<COLORREF> insideColours = pixels.coloursIn(belowTheFields);
        EXPECT_EQ(insideColours, std::set<COLORREF>{face}) << describeColours(insideColours);
    }
};

TEST_F(SwfModeTest, UsingAnExistingFileDisablesTheHeaderAndHatchesThePreviewAndMakingOneRestores) {
    expectMode(true, "fields_swf_new_file_at_start");
    click(form1, "Option1");
    expectMode(false, "fields_swf_existing_file");
    click(form1, "createHeader");
    expectMode(true, "fields_swf_new_file_again");
}

}  // namespace
}  // namespace korvel::e2e
