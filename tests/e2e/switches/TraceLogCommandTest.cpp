/*
 * Drives the command that turns on the debug player's trace log, and checks both the message boxes
 * it shows and the bytes it leaves in mm.cfg. The fixture points USERPROFILE at a folder inside
 * the workspace before the base SetUp runs, so that the user's own mm.cfg is not touched, and puts
 * the old value back at the end. One test goes through the command three times: answered No,
 * answered Yes, and asked again when the setting is already there.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/ProcessWindows.h"
#include "harness/Workspace.h"
#include "platform/win32/base/TextConversion.h"

namespace korvel::e2e {
namespace {

// Korvel started with a profile folder of the test's own, where it finds mm.cfg.
class TraceLogCommandTest : public KorvelTest {
protected:
    void SetUp() override {
        SetEnvironmentVariableW(L"USERPROFILE", win32::toWide(profile).c_str());
        KorvelTest::SetUp();
    }
    void TearDown() override {
        // Members of this class are destroyed before those of the base, so korvel is let go here,
        // while the workspace still exists.
        korvel.reset();
        SetEnvironmentVariableW(L"USERPROFILE", savedProfile.c_str());
    }
    // Chooses the command from the options window's system menu; the message box it shows.
    HWND chooseCommand() const {
        if (!bringToForeground(form1)) return nullptr;
        // Alt+Space goes to whichever window is in the foreground, hence the step before. The
        // letter may be pressed only once the menu is up, or it would land in the window itself.
        press({VK_SPACE, withAlt});
        if (!waitUntil([&] { return shownPopupMenu(korvel->id()) != nullptr; })) return nullptr;
        press({'T'});
        return waitForMessageBox(korvel->id());
    }
    std::string configBytes() const {
        std::ifstream file(win32::toWide(config).c_str(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::wstring savedProfile = [] {
        // The first call counts the terminating null and the second does not: for a value of 12
        // characters they return 13 and 12, so the resize drops the null. An unset variable gives
        // an empty string.
        std::wstring value(GetEnvironmentVariableW(L"USERPROFILE", nullptr, 0), L'\0');
        value.resize(GetEnvironmentVariableW(L"USERPROFILE", value.data(), static_cast<DWORD>(value.size())));
        return value;
    }();
    StandinWorkspace workspace;
    std::string profile = workspace.path("profile");
    // Built from the members above it, so the order of declaration matters.
    std::string config = profile + "\\mm.cfg";
    const bool profileMade = CreateDirectoryW(win32::toWide(profile).c_str(), nullptr) != FALSE;
};

TEST_F(TraceLogCommandTest, AskedFromTheSystemMenuSetsTheTwoLinesKeepingTheOthersThenSaysItIsOn) {
    ASSERT_TRUE(profileMade);
    const std::string before = "\xEF\xBB\xBFMaxWarnings=0\r\nTraceOutputFileEnable=0\r\n";
    std::ofstream(win32::toWide(config).c_str(), std::ios::binary) << before;

    HWND box = chooseCommand();
    ASSERT_NE(box, nullptr) << "no question";
    saveScreenshot(box, "trace-log-question");
    EXPECT_EQ(messageBoxText(box), "Korvel will set these lines in " + config +
                                       ", keeping its other lines:\r\n\r\nTraceOutputFileEnable=1\r\n"
                                       "ErrorReportingEnable=1\r\n\r\nDebug Flash Players then write what movies "
                                       "trace to their log. Go ahead?");
    answerMessageBox(box, IDNO);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }));
    EXPECT_EQ(configBytes(), before) << "No leaves it";

    box = chooseCommand();
    ASSERT_NE(box, nullptr);
    answerMessageBox(box, IDYES);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }));
    EXPECT_EQ(configBytes(),
              "\xEF\xBB\xBFMaxWarnings=0\r\nTraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n");

    box = chooseCommand();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), "The trace log of the debug player is on already: " + config +
                                       " holds TraceOutputFileEnable=1.");
    closeMessageBox(box);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }));
}

}  // namespace
}  // namespace korvel::e2e
