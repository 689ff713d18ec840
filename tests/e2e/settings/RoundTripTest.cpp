#include <windows.h>

#include <gtest/gtest.h>

#include "StoredSettingsTest.h"
#include "harness/MenuBarClicks.h"
#include "harness/RegistryListing.h"
#include "harness/Workspace.h"

namespace korvel::e2e {
namespace {

// The fields a user types into, with texts away from their initial ones. The paths to the
// compiler and the SWF file are the stand-in workspace's, so that a compile opens the output window.
std::vector<std::pair<const char*, std::string>> typedTexts(const StandinWorkspace& workspace) {
    return {{"Text1", workspace.compilerPath()},
            {"textPlayer6", R"(C:\fp6\FlashPlayer.exe)"},
            {"textPlayer7", R"(C:\fp7\SAFlashPlayer.exe)"},
            {"textPlayer8", R"(C:\fp8\SAFlashPlayer.exe)"},
            {"hoehe", "480"},
            {"breite", "640"},
            {"frameRate", "25"},
            {"farbe", "336699"},
            {"textAs", workspace.sourcePath()},
            {"textSwfSave", workspace.swfPath()},
            {"textSwfFind", R"(C:\w\old.swf)"},
            {"textPath1", R"(C:\w\classes)"},
            {"textPath2", ""},
            {"textFrame", "3"},
            {"textExclude", R"(C:\w\exclude.txt)"},
            {"textNoCompile", R"(C:\w\clip.swf)"},
            {"textTrace", "my.Debug.trace"},
            {"textPack", "my/tools"}};
}

// Where the test puts the windows, in pixels; stored as 15 twips a pixel.
constexpr POINT mainWindowPlace{40, 30};
constexpr RECT outputWindowPlace{100, 50, 700, 450};

// A user's choice in a list: the selection, then the notification the list sends its window.
void chooseListItem(HWND window, const char* list, int index) {
    HWND combo = findControl(window, list);
    SendMessageW(combo, CB_SETCURSEL, index, 0);
    SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
}

// The launch bar is left where it opened: its place on the screen is what gets stored.
SettingsListing everythingListed(const StandinWorkspace& workspace, const TwipsPlace& barPlace) {
    return {
        {"Path\\mtasc", workspace.compilerPath()},
        {"Path\\player6", R"(C:\fp6\FlashPlayer.exe)"},
        {"Path\\player7", R"(C:\fp7\SAFlashPlayer.exe)"},
        {"Path\\player8", R"(C:\fp8\SAFlashPlayer.exe)"},
        {"Position\\x", "600"},
        {"Position\\y", "450"},
        {"Position\\x2", std::to_string(barPlace.left)},
        {"Position\\y2", std::to_string(barPlace.top)},
        {"Position\\x3", "1500"},
        {"Position\\y3", "750"},
        {"Settings\\width3", "9000"},
        {"Settings\\height3", "6000"},
        {"Settings\\textSize3", "12"},
        {"Settings\\hoehe", "480"},
        {"Settings\\breite", "640"},
        {"Settings\\fps", "25"},
        {"Settings\\farbe", "336699"},
        {"Settings\\asFile", workspace.sourcePath()},
        {"Settings\\swfSaveFile", workspace.swfPath()},
        {"Settings\\swfFindFile", R"(C:\w\old.swf)"},
        {"Settings\\main", "1"},
        {"Settings\\cp", "1"},
        {"Settings\\cp1", R"(C:\w\classes)"},
        {"Settings\\cp2", ""},
        {"Settings\\cp3", "(leer)"},
        {"Settings\\player", "1"},
        {"Settings\\version", "0"},
        {"Settings\\strict", "1"},
        {"Settings\\frame", "1"},
        {"Settings\\frameNumber", "3"},
        {"Settings\\mx", "1"},
        {"Settings\\exclude", "1"},
        {"Settings\\excludeFile", R"(C:\w\exclude.txt)"},
        {"Settings\\verbose", "1"},
        {"Settings\\compileState", "1"},
        {"Settings\\playerShortCut", "2"},
        {"Settings\\swfNoCompile", R"(C:\w\clip.swf)"},
        {"Settings\\cmdState", "0"},
        {"Settings\\trace", "1"},
        {"Settings\\textTrace", "my.Debug.trace"},
        {"Settings\\pack", "1"},
        {"Settings\\textPack", "my/tools"},
        {"Settings\\group", "1"},
        {"Settings\\keep", "1"},
        {"Settings\\msvc", "1"},
        // Left off here: the menus turn them (tests/e2e/switches).
        {"Settings\\compileOnSave", "0"},
        {"Settings\\closePreviousMovie", "0"},
    };
}

// Every field, check, list, mode and window place a user can change, changed from outside.
class RoundTripTest : public StoredSettingsTest {
protected:
    void SetUp() override {
        StoredSettingsTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(start());
    }

    void changeEverything() {
        ASSERT_NO_FATAL_FAILURE(openOutputWindow());
        for (const auto& [field, text] : typedTexts(workspace)) {
            setWindowText(findControl(form1, field), text);
            ASSERT_EQ(windowText(findControl(form1, field)), text) << field;
        }
        for (const char* box : optionCheckBoxes) {
            SendMessageW(findControl(form1, box), BM_CLICK, 0, 0);
            ASSERT_TRUE(isChecked(form1, box)) << box;
        }
        chooseListItem(form1, "Combo1", 0);
        chooseListItem(form1, "comboPlayer", 2);
        SendMessageW(findControl(form1, "checkNoCompile"), BM_CLICK, 0, 0);
        ASSERT_TRUE(IsWindowVisible(findControl(form1, "openPlayer7"))) << "open-only mode";
        SetWindowPos(form1, nullptr, mainWindowPlace.x, mainWindowPlace.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        barPlace = placeInTwips(korvel->window("miniBar"));
    }

    // A compile whose compiler reports an error shows the output window, which is then moved and
    // given another text size.
    void openOutputWindow() {
        fillPathsForCompile(form1, workspace);
        workspace.setCompilerScript("err Main.as:1: characters 0-1 : parse error\nexit 1\n");
        PostMessageW(findControl(form1, "open7"), BM_CLICK, 0, 0);
        HWND output = korvel->waitForVisibleWindow("frmDOSOutput");
        ASSERT_NE(output, nullptr);
        SetWindowPos(output, nullptr, outputWindowPlace.left, outputWindowPlace.top,
                     outputWindowPlace.right - outputWindowPlace.left, outputWindowPlace.bottom - outputWindowPlace.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(chooseFromFirstMenu(output, korvel->id(), 2)) << "the text size XL";
    }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
    TwipsPlace barPlace{};
};

TEST_F(RoundTripTest, QuitWritesEveryKeyWithTheTextsAsShown) {
    ASSERT_NO_FATAL_FAILURE(changeEverything());
    ASSERT_NO_FATAL_FAILURE(quit());
    EXPECT_EQ(listedSettings(), everythingListed(workspace, barPlace));
}

TEST_F(RoundTripTest, EverySettingIsBackAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(changeEverything());
    ASSERT_NO_FATAL_FAILURE(quit());
    ASSERT_NO_FATAL_FAILURE(start());

    for (auto [field, text] : typedTexts(workspace)) {
        if (text.empty()) text = "(leer)";  // an emptied class path comes back with its initial text
        EXPECT_EQ(windowText(findControl(form1, field)), text) << field;
    }
    for (const char* box : optionCheckBoxes) EXPECT_TRUE(isChecked(form1, box)) << box;
    EXPECT_EQ(SendMessageW(findControl(form1, "Combo1"), CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageW(findControl(form1, "comboPlayer"), CB_GETCURSEL, 0, 0), 2);
    EXPECT_TRUE(isChecked(form1, "checkNoCompile"));
    for (const char* button : {"openPlayer6", "openPlayer7", "openPlayer8"}) {
        EXPECT_TRUE(IsWindowVisible(findControl(form1, button))) << button;
    }
    EXPECT_FALSE(IsWindowVisible(findControl(form1, "open7")));

    const TwipsPlace main = placeInTwips(form1);
    EXPECT_EQ(main.left, 600);
    EXPECT_EQ(main.top, 450);
    const TwipsPlace bar = placeInTwips(korvel->window("miniBar"));
    EXPECT_EQ(bar.left, barPlace.left);
    EXPECT_EQ(bar.top, barPlace.top);
    HWND output = korvel->window("frmDOSOutput");
    ASSERT_NE(output, nullptr) << "its stored place creates the output window";
    EXPECT_FALSE(IsWindowVisible(output));
    const TwipsPlace outputPlace = placeInTwips(output);
    EXPECT_EQ(outputPlace.left, 1500);
    EXPECT_EQ(outputPlace.top, 750);
    EXPECT_EQ(outputPlace.width, 9000);
    EXPECT_EQ(outputPlace.height, 6000);
    saveScreenshot(form1, "settings-restored-main-window");

    // What was restored is written again as it was read: no place drifts by a frame or a pixel.
    ASSERT_NO_FATAL_FAILURE(quit());
    SettingsListing writtenAgain = everythingListed(workspace, barPlace);
    writtenAgain["Settings\\cp2"] = "(leer)";
    EXPECT_EQ(listedSettings(), writtenAgain);
}

// Windows asks every top-level window of the program whether the session may end, then tells
// each that it ends; the hidden application window among them closes the program.
void endTheSession(DWORD processId) {
    struct Search {
        DWORD processId;
        std::vector<HWND> windows;
    } search{processId, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& found = *reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == found.processId) found.windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    for (HWND window : search.windows) {
        SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, nullptr);
    }
    for (HWND window : search.windows) {
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, nullptr);
    }
}

TEST_F(RoundTripTest, SessionEndWritesEveryKey) {
    ASSERT_NO_FATAL_FAILURE(changeEverything());
    HWND applicationWindow = FindWindowW(L"ThunderRT6Main", L"Korvel");
    ASSERT_NE(applicationWindow, nullptr);
    DWORD owner = 0;
    GetWindowThreadProcessId(applicationWindow, &owner);
    ASSERT_EQ(owner, korvel->id());
    endTheSession(korvel->id());
    EXPECT_TRUE(korvel->hasEnded(std::chrono::milliseconds(15000)));
    EXPECT_EQ(listedSettings(), everythingListed(workspace, barPlace));
}

}  // namespace
}  // namespace korvel::e2e
