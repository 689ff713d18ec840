#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "../InProcessProgram.h"
#include "support/win32/StoredSettings.h"

namespace korvel::wintest {
namespace {

// The position of the system menu's item with this text, or -1.
int itemPosition(HMENU menu, const wchar_t* text) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t caption[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(position), caption, 64, MF_BYPOSITION);
        if (std::wstring(caption) == text) return position;
    }
    return -1;
}

bool ticked(HMENU menu, int position) {
    return (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_CHECKED) != 0;
}

class SystemMenuTest : public ::testing::Test {
protected:
    const bool settingsCleared = support::clearStoredSettings();
    InProcessProgram app;
    ui::Window& form1 = app.program.form1();
};

// A switch chosen from the options window's system menu turns and shows its tick there; turned
// from the output window's menu, the system menu follows.
TEST_F(SystemMenuTest, TheSwitchesShowTheirTicksInTheSystemMenu) {
    app.program.module1.setClosePreviousMovie(true);  // as a stored setting turns it on at the load
    form1.show();
    pumpMessages();
    HWND window = windowNamed("Form1");
    ASSERT_NE(window, nullptr);
    HMENU system = GetSystemMenu(window, FALSE);
    const int compileOnSave = itemPosition(system, L"Compile on sa&ve");
    const int closePrevious = itemPosition(system, L"Close &previous movie");
    ASSERT_GE(compileOnSave, 0);
    ASSERT_GE(closePrevious, 0);
    EXPECT_GE(itemPosition(system, L"Enable &trace log of the debug player..."), 0);
    EXPECT_FALSE(ticked(system, compileOnSave));
    EXPECT_TRUE(ticked(system, closePrevious));

    SendMessageW(window, WM_SYSCOMMAND, GetMenuItemID(system, compileOnSave), 0);
    EXPECT_TRUE(app.program.module1.compileOnSave);
    EXPECT_TRUE(ticked(system, compileOnSave));

    SendMessageW(window, WM_SYSCOMMAND, GetMenuItemID(system, closePrevious), 0);
    EXPECT_FALSE(app.program.module1.closePreviousMovie);
    EXPECT_FALSE(ticked(system, closePrevious));
    SendMessageW(window, WM_SYSCOMMAND, GetMenuItemID(system, closePrevious), 0);
    EXPECT_TRUE(ticked(system, closePrevious));

    app.program.frmDOSOutput()["compileOnSave"].userClick();
    EXPECT_FALSE(ticked(system, compileOnSave)) << "turned off from the output window";
    EXPECT_TRUE(ticked(system, closePrevious));
    app.program.frmDOSOutput.close();
    form1.close();
}

}  // namespace
}  // namespace korvel::wintest
