/*
 * Compiles with a scripted compiler and examines the output window: its text, the size and text
 * size it remembers, and where long lines wrap. The fixture clears the stored settings, writes the
 * script and sets the environment before it starts the program, since the new process takes these
 * over at its start. compile() then opens the output window through the main window's button. Some
 * results are read from the registry, where lengths are in twips, so the tests convert from
 * pixels. One test ends the program and starts it again to see what has lasted.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/MenuBarClicks.h"
#include "harness/ProcessWindows.h"
#include "platform/win32/base/DeviceContexts.h"
#include "platform/win32/base/TextConversion.h"

namespace korvel::e2e {
namespace {

// More lines than the window shows at its initial size, so that its end must be scrolled to.
std::string compilerOutputLines() {
    std::string output = "Main.as:3: characters 4-9 : parse error Unexpected ;\r\n";
    for (int line = 10; line < 22; ++line) {
        output += "Main.as:" + std::to_string(line) + ": characters 0-5 : type error Unknown variable stage\r\n";
    }
    return output + "Warning : unused import flash.display\r\n";
}
const std::string compilerOutput = compilerOutputLines();

// 15 at 96 dpi and 10 at 144 dpi.
int twipsPerPixel() {
    const win32::WindowDeviceContext screen;
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return 1440 / dpi;
}

std::string storedSetting(const wchar_t* section, const wchar_t* key) {
    const std::wstring path = std::wstring(L"Software\\Wendrik\\") + section;
    wchar_t text[64] = {};
    DWORD size = sizeof text;
    // RRF_RT_REG_SZ admits strings only and makes sure the result is terminated. A value of
    // another type, or one too long for the 64 characters, therefore reads as "(absent)" as well.
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), key, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) {
        return "(absent)";
    }
    return win32::toUtf8(text);
}

// The options window filled in so that a compile runs the stand-in compiler.
class OutputWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearStoredSettings();
        const std::wstring script = besideThisProgram(L"e2e_output_script.txt");
        std::ofstream file(script.c_str(), std::ios::binary);
        // Turns each line of the expected text into one script line, with "\n" in place of "\r\n".
        // The text has to end with "\r\n": otherwise find would give npos, npos + 2 would wrap
        // start to 1 and the loop would not end.
        for (size_t start = 0; start < compilerOutput.size();) {
            const size_t end = compilerOutput.find("\r\n", start);
            file << "err " << compilerOutput.substr(start, end - start) << "\n";
            start = end + 2;
        }
        file << "exit 1\n";
        // Closed before the program starts, so that the script is on disk in full when it is read.
        file.close();
        // A process gets a copy of its parent's environment when it is created, so this has to
        // precede emplace().
        SetEnvironmentVariableW(L"KORVEL_STANDIN_SCRIPT", script.c_str());
        korvel.emplace();
        form1 = korvel->waitForVisibleWindow("Form1");
        ASSERT_NE(form1, nullptr);
        setWindowText(findControl(form1, "Text1"), win32::toUtf8(besideThisProgram(L"mtasc.exe")));
        setWindowText(findControl(form1, "textAs"), R"(C:\work\Main.as)");
        setWindowText(findControl(form1, "textSwfSave"), win32::toUtf8(besideThisProgram(L"e2e_output_movie.swf")));
        setWindowText(findControl(form1, "textPlayer7"), win32::toUtf8(besideThisProgram(L"SAFlashPlayer.exe")));
    }
    // Closes the current main window, so a test that restarts the program has to update form1.
    void TearDown() override { PostMessageW(form1, WM_CLOSE, 0, 0); }
    HWND compile() {
        // Posted, so the test does not block while the program handles the click.
        PostMessageW(findControl(form1, "open7"), BM_CLICK, 0, 0);
        return korvel->waitForVisibleWindow("frmDOSOutput");
    }

    std::optional<KorvelProcess> korvel;  // started once the settings are cleared
    HWND form1 = nullptr;
};

TEST_F(OutputWindowTest, ShowsTheCompilerOutputAndKeepsItsSizeForTheNextTime) {
    HWND output = compile();
    ASSERT_NE(output, nullptr);
    HWND text = findControl(output, "txtOutputs");
    EXPECT_TRUE(waitUntil([&] { return windowText(text) == compilerOutput; })) << windowText(text);
    // EM_GETSEL packs both positions into 16 bits each, enough for these fourteen short lines.
    // They are plain ASCII, so bytes and characters agree.
    const auto end = static_cast<WORD>(compilerOutput.size());
    EXPECT_EQ(SendMessageW(text, EM_GETSEL, 0, 0), MAKELRESULT(end, end)) << "the caret at the end";
    saveScreenshot(output, "output-window");

    SetWindowPos(output, nullptr, 300, 200, 420, 330, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT closed;
    // The real rectangle is read back and used for all comparisons, whatever Windows made of the
    // requested one.
    GetWindowRect(output, &closed);
    PostMessageW(output, WM_CLOSE, 0, 0);
    // The registry is read only once the window is destroyed, because the values belong to its
    // closing.
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(output); }));
    const int twips = twipsPerPixel();
    // At 96 dpi a left edge at 300 pixels is expected as "4500" and a width of 420 as "6300".
    EXPECT_EQ(storedSetting(L"Position", L"x3"), std::to_string(closed.left * twips));
    EXPECT_EQ(storedSetting(L"Position", L"y3"), std::to_string(closed.top * twips));
    EXPECT_EQ(storedSetting(L"Settings", L"width3"), std::to_string((closed.right - closed.left) * twips));
    EXPECT_EQ(storedSetting(L"Settings", L"height3"), std::to_string((closed.bottom - closed.top) * twips));

    output = compile();
    ASSERT_NE(output, nullptr);
    RECT reopened;
    GetWindowRect(output, &reopened);
    EXPECT_EQ(reopened.right - reopened.left, closed.right - closed.left);
    EXPECT_EQ(reopened.bottom - reopened.top, closed.bottom - closed.top);
    POINT clientOrigin{0, 0};
    ClientToScreen(output, &clientOrigin);
    // At 96 dpi these are 859 and 136 pixels, measured at the client area's corner and not at the
    // window's, which was moved to 300, 200 before it closed.
    EXPECT_EQ(clientOrigin.x, 12885 / twips) << "its place is not restored in the same run";
    EXPECT_EQ(clientOrigin.y, 2040 / twips);
    // The box is 100 twips narrower than the window, rounded to the nearest pixel: at 96 dpi a
    // width of 420 gives (6300 - 100 + 7) / 15 = 413.
    RECT textPlace = placeInParent(findControl(output, "txtOutputs"));
    EXPECT_EQ(textPlace.right - textPlace.left, ((closed.right - closed.left) * twips - 100 + twips / 2) / twips)
        << "the text box follows the window";
}

TEST_F(OutputWindowTest, TicksTheChosenTextSizeAndShowsItAgainAfterARestart) {
    HWND output = compile();
    ASSERT_NE(output, nullptr);
    HWND menu = openFirstMenu(output, korvel->id());
    ASSERT_NE(menu, nullptr) << "no Text size menu";
    EXPECT_EQ(tickedRows(menu, 3, "text-size-menu-first-start"), (std::vector<bool>{false, false, false}))
        << "the initial size is none of the menu's";
    closeMenu(korvel->id());
    // Rows count from 0, so 1 is the middle one of three, the second flag in the vectors.
    ASSERT_TRUE(chooseFromFirstMenu(output, korvel->id(), 1)) << "medium";
    menu = openFirstMenu(output, korvel->id());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(tickedRows(menu, 3, "text-size-menu-medium"), (std::vector<bool>{false, true, false}));
    closeMenu(korvel->id());

    PostMessageW(form1, WM_CLOSE, 0, 0);
    // The old process has to be gone before the setting is read and the new one started, so that
    // the restart finds the final value.
    ASSERT_TRUE(korvel->hasEnded(std::chrono::seconds(20)));
    EXPECT_EQ(storedSetting(L"Settings", L"textSize3"), "10");
    // emplace() destroys the old KorvelProcess before it makes the new one. The settings are not
    // cleared this time, and the old form1 handle is void, so it is fetched again.
    korvel.emplace();
    form1 = korvel->waitForVisibleWindow("Form1");
    ASSERT_NE(form1, nullptr);
    output = compile();
    ASSERT_NE(output, nullptr);
    menu = openFirstMenu(output, korvel->id());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(tickedRows(menu, 3, "text-size-menu-restarted"), (std::vector<bool>{false, true, false}));
    closeMenu(korvel->id());
}

// The starts of the view's lines as it wraps them, found as a user would: Down, then Home.
std::vector<size_t> wrappedLineStarts(HWND text) {
    std::vector<size_t> starts{0};
    SendMessageW(text, EM_SETSEL, 0, 0);
    // EM_GETLINECOUNT counts lines as wrapped, so a single long line can give several.
    const auto count = static_cast<size_t>(SendMessageW(text, EM_GETLINECOUNT, 0, 0));
    while (starts.size() < count) {
        SendMessageW(text, WM_KEYDOWN, VK_DOWN, 0);
        // Down keeps the column, and Home then moves to the start of the wrapped line. The keys
        // are sent, not posted, so the caret has moved before EM_GETSEL asks for it.
        SendMessageW(text, WM_KEYDOWN, VK_HOME, 0);
        DWORD start = 0;
        SendMessageW(text, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        starts.push_back(start);
    }
    return starts;
}

TEST_F(OutputWindowTest, AtTheLargestTextSizeALongErrorLineWrapsAtBlanksAndAfterFoldersOnly) {
    HWND output = compile();
    ASSERT_NE(output, nullptr);
    HWND text = findControl(output, "txtOutputs");
    ASSERT_TRUE(waitUntil([&] { return windowText(text) == compilerOutput; }));
    // 300 pixels are narrow enough for the line below to need several rows at the largest size.
    SetWindowPos(output, nullptr, 40, 40, 300, 260, SWP_NOZORDER);
    // "XL", the last item of "Text size", from the keyboard.
    ASSERT_TRUE(bringToForeground(output));
    // F10 enters the menu bar, Down opens its first menu, Up goes round from the first item to the
    // last, and Return chooses it.
    for (const WORD key : {WORD{VK_F10}, WORD{VK_DOWN}, WORD{VK_UP}, WORD{VK_RETURN}}) press({key});
    const std::string line =
        R"(C:\Projects\KorvelTests\src\game\Bad.as:3: characters 4-9 : parse error Unexpected identifier ;)";
    // Replaces the compiler's text directly, so the line numbers counted from here on belong to
    // this one line.
    setWindowText(text, line);
    const bool wrapped = waitUntil([&] { return SendMessageW(text, EM_GETLINECOUNT, 0, 0) > 3; });
    saveScreenshot(output, "output-window-xl-wrap");
    ASSERT_TRUE(wrapped) << "wrapped over several lines at 12 points: " << SendMessageW(text, EM_GETLINECOUNT, 0, 0)
                         << " " << windowText(text);
    for (const size_t start : wrappedLineStarts(text)) {
        // The first line has no character before it; start - 1 would wrap around.
        if (start == 0) continue;
        ASSERT_LE(start, line.size());
        // The character before a break has to be a blank or a slash of either kind. A line
        // starting at 12, after "C:\Projects\", passes; one starting at 14 would follow the "o" of
        // "KorvelTests" and fail.
        EXPECT_NE(std::string(" \\/").find(line[start - 1]), std::string::npos)
            << "a line starts inside a word: " << line.substr(0, start) << " | " << line.substr(start);
    }
}

}  // namespace
}  // namespace korvel::e2e
