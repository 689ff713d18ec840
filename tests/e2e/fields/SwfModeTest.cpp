#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "EnabledControls.h"
#include "PreviewColours.h"
#include "harness/Harness.h"
#include "harness/KorvelTest.h"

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
