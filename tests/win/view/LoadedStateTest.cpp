/*
 * Checks that a window's load handler takes effect before the native window exists, so that the
 * window appears at once in its final place with its final text. Two hooks on this thread write
 * what happens into a record: one notes each window as it is created, the other counts later text
 * and position messages. The test loads the window and expects the loaded values in the creation
 * data and both counts at zero.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../InProcessProgram.h"
#include "support/win32/WindowText.h"

namespace korvel::wintest {
namespace {

// What the system was asked to make and which changes followed, on this thread.
struct NativeRecord {
    struct Made {
        std::wstring text;
        RECT place;
    };
    std::vector<Made> made;
    int textsChanged = 0;
    int moves = 0;
};

// Hook procedures receive no pointer of the caller's, so they reach the record through this
// global. It must be set for as long as the hooks are installed, since they use it unchecked.
NativeRecord* recording = nullptr;

LRESULT CALLBACK recordCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW& made = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        // A window's name may be null or a number in place of a pointer. Neither can be read as
        // text, so both are recorded as empty.
        recording->made.push_back({made.lpszName && !IS_INTRESOURCE(made.lpszName) ? made.lpszName : L"",
                                   {made.x, made.y, made.x + made.cx, made.y + made.cy}});
    }
    // The result must be passed on: a nonzero value for a creation would stop the window from
    // being made.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK recordChanges(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT& sent = *reinterpret_cast<CWPSTRUCT*>(lParam);
    if (sent.message == WM_SETTEXT) ++recording->textsChanged;
    // Sent ahead of changes in size and stacking order too, so the count covers more than moves.
    if (sent.message == WM_WINDOWPOSCHANGING) ++recording->moves;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A window whose load places it and fills its text box, as a load from stored settings does.
class LoadedStateTest : public ::testing::Test {
protected:
    LoadedStateTest() {
        // Runs inside `window.load()`, when the values can still go into the creation of the
        // native window.
        window.Load = [this] {
            window.setLeft(1500);
            window.setTop(3000);
            window["field"].setText("from the load");
        };
        // Set before the hooks go in. The members are already built by now, so the application
        // window's own creation is not recorded.
        recording = &record;
        const DWORD thread = GetCurrentThreadId();
        creationHook = SetWindowsHookExW(WH_CBT, recordCreation, nullptr, thread);
        changeHook = SetWindowsHookExW(WH_CALLWNDPROC, recordChanges, nullptr, thread);
    }
    ~LoadedStateTest() override {
        // Both hooks go before the pointer is cleared, and before closing the window causes
        // further messages.
        UnhookWindowsHookEx(creationHook);
        UnhookWindowsHookEx(changeHook);
        recording = nullptr;
        window.close();
    }

    NativeRecord record;
    HHOOK creationHook = nullptr;
    HHOOK changeHook = nullptr;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    win32::PictureIcons pictures;
    win32::ApplicationWindow applicationWindow{instance, "KorvelLoadTest", "Korvel load test"};
    win32::Win32View view{instance, applicationWindow.handle(), pictures};
    ui::Window window{
        &view,
        ui::WindowDesign{.name = "loaded", .caption = "Loaded", .clientWidth = 3000, .clientHeight = 2000},
        {ui::ControlDesign{.name = "field", .kind = ui::ControlKind::TextBox, .place = {120, 120, 1500, 315}}}};
};

TEST_F(LoadedStateTest, TheNativeWindowIsMadeAsTheLoadLeftItWithoutChangesAfterwards) {
    window.load();
    ASSERT_NE(windowNamed("loaded"), nullptr);
    // The entries stand in order of creation: the parent first, as the text box needs it to exist.
    ASSERT_EQ(record.made.size(), 2u) << "the window and its text box";
    // 1500 twips / 15 = 100 pixels, and 3000 / 15 = 200 for the top.
    EXPECT_EQ(record.made[0].place.left, 100) << "made at the place the load gave";
    EXPECT_EQ(record.made[0].place.top, 200);
    EXPECT_EQ(record.made[1].text, L"from the load");
    // Making the window from its design and correcting it afterwards would end in the same state,
    // but would show in these counts.
    EXPECT_EQ(record.textsChanged, 0);
    EXPECT_EQ(record.moves, 0);
    EXPECT_EQ(support::windowText(windowNamed("field", windowNamed("loaded"))), "from the load");
}

}  // namespace
}  // namespace korvel::wintest
