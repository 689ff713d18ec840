/*
 * Checks that the program's labels, text boxes and tool tips show their texts uncut, using the
 * native controls rather than the design's figures. The fixture starts the program in this process
 * and brings the options window and the bar far enough that their controls exist. Each test then
 * walks a list, of designs, names or tool tip windows, and finds the native counterpart. Label
 * texts are measured in their own font, text boxes are asked whether they have scrolled, and tool
 * tips are compared with the texts in the two layouts.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../InProcessProgram.h"
#include "platform/win32/base/DeviceContexts.h"
#include "support/win32/StoredSettings.h"
#include "support/win32/WindowText.h"
#include "ui/launchbar/MiniBarLayout.h"
#include "ui/main/Form1Layout.h"

namespace korvel::wintest {
namespace {

// What a control's text needs in the font it is drawn with, measured in its own device context
// (at the DPI it is drawn at); wrapped at its client width when it wraps.
SIZE neededExtent(HWND control, const std::wstring& text, UINT format) {
    RECT client;
    GetClientRect(control, &client);
    const win32::WindowDeviceContext dc(control);
    // Declared after dc, so the old font is selected back before the device context is released.
    const win32::SelectedObject selected(dc.get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    // DT_CALCRECT draws nothing and only resizes this rectangle. With DT_WORDBREAK the given width
    // is where lines break and the height grows; with DT_SINGLELINE the right edge moves to the
    // text's end. Left and top are 0, so right and bottom can be returned as width and height.
    RECT extent{0, 0, client.right, 0};
    DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent, format | DT_CALCRECT);
    return {extent.right, extent.bottom};
}

std::vector<HWND> toolTipsOfThisThread() {
    std::vector<HWND> found;
    // The callback captures nothing, as a Windows callback requires, so the vector travels through
    // the LPARAM. It may be a local because the enumeration ends before the call returns.
    // Returning TRUE keeps it going past windows of other classes.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (lstrcmpiW(name, TOOLTIPS_CLASSW) == 0) reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The real program's windows in this process, their controls and tool tips all made.
class TextFitTest : public ::testing::Test {
protected:
    TextFitTest() {
        support::clearStoredSettings();
        app.program.form1();
        app.view.idle();
        // The bar makes its controls when first shown.
        app.program.miniBar().show();
        app.program.miniBar().hide();
        pumpMessages();
        form1 = windowNamed("Form1");
    }
    // Hidden first: Wine waits for every visible top-level window that is destroyed.
    ~TextFitTest() override {
        ShowWindow(form1, SW_HIDE);
        app.program.form1.close();
        pumpMessages();
    }

    InProcessProgram app;
    HWND form1 = nullptr;
};

TEST_F(TextFitTest, EveryLabelOnEveryTabHoldsItsWholeText) {
    ui::Window& model = app.program.form1();
    for (int tab = 0; tab < 5; ++tab) {
        model["SSTab1"].setCurrentTab(tab);
        for (const ui::ControlDesign& design : ui::form1Layout()) {
            if (design.kind != ui::ControlKind::Label && design.kind != ui::ControlKind::LinkLabel) continue;
            HWND label = windowNamed(design.name, form1);
            // The style bit tells of the label alone, whereas IsWindowVisible would also need its
            // parents to be shown. A label without the bit is skipped for this tab.
            if (!label || !(GetWindowLongW(label, GWL_STYLE) & WS_VISIBLE)) continue;
            // The text is read from the live control, so what the program has put there is
            // measured, not the designed caption.
            const std::wstring text = win32::toWide(support::windowText(label));
            if (text.empty()) continue;
            SCOPED_TRACE(design.name + " on tab " + std::to_string(tab));
            // A single line of 90 pixels in a label 80 wide fails on the width; a wrapped text of
            // two 13 pixel lines needs 26 and fails on the height if the label has only 20.
            const SIZE needed = neededExtent(label, text, design.wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
            RECT client;
            GetClientRect(label, &client);
            EXPECT_LE(needed.cx, client.right);
            EXPECT_LE(needed.cy, client.bottom);
        }
    }
}

TEST_F(TextFitTest, EveryTextBoxShowsItsDesignedTextWholeWithTheCaretAtItsEnd) {
    ShowWindow(form1, SW_SHOWNA);
    for (const char* name : {"breite", "hoehe", "frameRate", "farbe", "textFrame"}) {
        SCOPED_TRACE(name);
        ui::Control& field = app.program.form1()[name];
        // A disabled window cannot take the keyboard focus that is set below.
        if (!field.enabled()) field.setEnabled(true);
        // A negative tab in the design cannot be selected, so tab 0 is used for such a field.
        app.program.form1()["SSTab1"].setCurrentTab(field.design().tab >= 0 ? field.design().tab : 0);
        HWND box = windowNamed(name, form1);
        ASSERT_NE(box, nullptr);
        SetFocus(box);
        const LRESULT end = GetWindowTextLengthW(box);
        // Equal start and end put the caret there without selecting anything: a text of 3
        // characters gets 3, 3.
        SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
        pumpMessages();
        // For a single-line box this message returns the first visible character, for a multiline
        // one the first visible line, so 0 means unscrolled in either case.
        EXPECT_EQ(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << "scrolled: its start is cut";
    }
}

// Every tool tip of the options window and the bar, with the text as designed.
std::vector<std::string> designedToolTips() {
    std::vector<std::string> texts;
    for (const std::vector<ui::ControlDesign>* layout : {&ui::form1Layout(), &ui::miniBarLayout()}) {
        for (const ui::ControlDesign& design : *layout) {
            if (!design.toolTip.empty()) texts.push_back(design.toolTip);
        }
    }
    return texts;
}

TEST_F(TextFitTest, ToolTipsShowTheirTextAsItIsAndWhole) {
    std::vector<std::string> shown;
    for (HWND tip : toolTipsOfThisThread()) {
        // Without this style the control would strip an & from the text as an access key prefix.
        EXPECT_TRUE(GetWindowLongW(tip, GWL_STYLE) & TTS_NOPREFIX) << "an & is no access key in a tool tip";
        const auto count = static_cast<UINT>(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
        for (UINT index = 0; index < count; ++index) {
            wchar_t text[512] = {};
            TTTOOLINFOW tool{};
            // The control reads cbSize to tell which form of the structure it was given, so it
            // must be set before the message. The text is copied into the buffer that lpszText
            // points to, and the message carries no length, so the buffer has to exceed the
            // longest tip.
            tool.cbSize = sizeof tool;
            tool.lpszText = text;
            ASSERT_TRUE(SendMessageW(tip, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&tool)));
            shown.push_back(win32::toUtf8(text));
        }
    }
    std::vector<std::string> designed = designedToolTips();
    // Windows are enumerated in another order than the layouts list their controls, so both lists
    // are sorted. Duplicates still count: a text designed twice must be registered twice.
    std::sort(shown.begin(), shown.end());
    std::sort(designed.begin(), designed.end());
    EXPECT_EQ(shown, designed);
}

}  // namespace
}  // namespace korvel::wintest
