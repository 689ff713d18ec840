#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness/Harness.h"

namespace korvel::e2e {

// Each test starts its own Korvel with an empty settings store and waits for its main window.
class KorvelTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearStoredSettings();
        korvel = std::make_unique<KorvelProcess>(korvelFolder);
        form1 = korvel->waitForVisibleWindow("Form1");
        ASSERT_NE(form1, nullptr);
    }
    // Posted, not sent: the click may start an action that waits in a message box.
    static void click(HWND window, const char* control) {
        PostMessageW(findControl(window, control), BM_CLICK, 0, 0);
    }

    // Where Korvel starts, when set before SetUp.
    std::wstring korvelFolder;
    std::unique_ptr<KorvelProcess> korvel;
    HWND form1 = nullptr;
};

}  // namespace korvel::e2e
