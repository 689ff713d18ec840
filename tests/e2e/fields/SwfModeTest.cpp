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

using SwfModeTest = KorvelTest;

TEST_F(SwfModeTest, UsingAnExistingFileDisablesTheHeaderAndHatchesThePreviewAndMakingOneRestores) {
    const std::set<COLORREF> white{RGB(255, 255, 255)};
    const std::set<COLORREF> hatchedWhite{RGB(255, 255, 255), GetSysColor(COLOR_BTNFACE)};
    ASSERT_EQ(previewColours(form1, "fields_swf_new_file_at_start"), white);

    click(form1, "Option1");
    EXPECT_TRUE(waitForEnabled(form1, newFileControls, false))
        << "still enabled: " << controlsNotEnabledAs(form1, newFileControls, false);
    EXPECT_TRUE(waitForEnabled(form1, existingFileControls, true))
        << "still disabled: " << controlsNotEnabledAs(form1, existingFileControls, true);
    const std::set<COLORREF> hatched = previewColours(form1, "fields_swf_existing_file");
    EXPECT_EQ(hatched, hatchedWhite) << describeColours(hatched);

    click(form1, "createHeader");
    EXPECT_TRUE(waitForEnabled(form1, newFileControls, true))
        << "still disabled: " << controlsNotEnabledAs(form1, newFileControls, true);
    EXPECT_TRUE(waitForEnabled(form1, existingFileControls, false))
        << "still enabled: " << controlsNotEnabledAs(form1, existingFileControls, false);
    const std::set<COLORREF> solid = previewColours(form1, "fields_swf_new_file_again");
    EXPECT_EQ(solid, white) << describeColours(solid);
}

}  // namespace
}  // namespace korvel::e2e
