#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/Harness.h"

namespace korvel::e2e {

struct StoredKey {
    const char* section;
    const char* key;
    const char* text;
};

// Korvel started on a store that holds only what a test put there, and ended as a user ends it.
class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(clearStoredSettings()); }

    // Stores the texts, starts Korvel and waits for its main window.
    void start(const std::vector<StoredKey>& stored = {});
    // Quits with the Quit button and waits for the process to end.
    void quit();

    std::unique_ptr<KorvelProcess> korvel;
    HWND form1 = nullptr;
};

// A window's outer place on the screen in twips (15 a pixel at 96 DPI), as the program stores it.
struct TwipsPlace {
    int left;
    int top;
    int width;
    int height;
};
TwipsPlace placeInTwips(HWND window);

bool isChecked(HWND window, const char* control);

// The options window's check boxes that hold an option of their own (the mode's box aside).
inline constexpr const char* optionCheckBoxes[] = {
    "CheckMain",    "CheckPath",    "checkPlayer", "checkStrict", "checkFrame", "checkMx",  "checkExclude",
    "checkVerbose", "checkTrace",   "checkPack",   "checkGroup",  "checkKeep",  "checkMsvc"};

}  // namespace korvel::e2e
