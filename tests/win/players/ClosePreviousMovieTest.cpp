// With closePreviousMovie on, opening a movie asks the player started last to close its windows;
// a player stand-in shows a window and records the close message it gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../InProcessProgram.h"
#include "platform/win32/base/TextConversion.h"
#include "support/CaseNames.h"
#include "support/win32/StoredSettings.h"
#include "ui/shared/Module1.h"

namespace korvel::wintest {
namespace {

// GetTempPathW returns the folder with its trailing backslash, so the name is appended without
// one.
std::wstring temporaryFile(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

// A file that does not exist yet gives an empty list, so the log can be read before the player has
// written to it. Binary mode keeps a carriage return in the line, so the exact match with "closed"
// below needs lines that end in a bare line feed.
std::vector<std::string> linesOf(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The processes that show the player stand-in's window.
std::vector<DWORD> playersShowingAWindow() {
    std::vector<DWORD> players;
    // EnumWindows takes a plain function pointer, which a lambda converts to only if it captures
    // nothing. The vector's address therefore travels as the LPARAM, and it stays valid because
    // EnumWindows returns only after the last callback.
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t name[64];
            DWORD process = 0;
            if (GetClassNameW(window, name, 64) && std::wstring(name) == L"StandinPlayer" && IsWindowVisible(window)) {
                GetWindowThreadProcessId(window, &process);
                reinterpret_cast<std::vector<DWORD>*>(found)->push_back(process);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&players));
    return players;
}

// Checks up to 200 times with 50 ms between checks, so it gives up after about 10 seconds.
// Messages are pumped before each check because the program under test runs in this process. The
// condition may run many times, and callers use it to store what it found.
bool waitFor(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 200; ++tries) {
        pumpMessages();
        if (condition()) return true;
        Sleep(50);
    }
    return false;
}

struct CloseCase {
    const char* description;
    bool switchedOn;
    long closeMessages;  // that the first player got
    std::vector<size_t> playersLeft;  // which of the two still show their window
};

void PrintTo(const CloseCase& sample, std::ostream* out) { *out << sample.description; }

class ClosePreviousMovieTest : public ::testing::TestWithParam<CloseCase> {
protected:
    // The variables are set before the test body starts a player, because a child process gets a
    // copy of the environment as it stands when it is created.
    void SetUp() override {
        support::clearStoredSettings();
        DeleteFileW(log.c_str());
        std::ofstream(script.c_str(), std::ios::binary) << "window\n";
        SetEnvironmentVariableW(L"KORVEL_STANDIN_LOG", log.c_str());
        SetEnvironmentVariableW(L"KORVEL_PLAYER_SCRIPT", script.c_str());
    }
    // Finds the players by their windows, so those left by a failed assertion are ended too. Each
    // one's end is waited for before the files go, since a file that a process still holds open
    // may refuse to be deleted.
    void TearDown() override {
        for (const DWORD id : playersShowingAWindow()) {
            const win32::UniqueHandle player(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
            if (!player) continue;
            TerminateProcess(player.get(), 1);
            WaitForSingleObject(player.get(), 5000);
        }
        SetEnvironmentVariableW(L"KORVEL_STANDIN_LOG", nullptr);
        SetEnvironmentVariableW(L"KORVEL_PLAYER_SCRIPT", nullptr);
        DeleteFileW(log.c_str());
        DeleteFileW(script.c_str());
    }

    const std::wstring log = temporaryFile(L"korvel close previous log.txt");
    const std::wstring script = temporaryFile(L"korvel close previous script.txt");
};

TEST_P(ClosePreviousMovieTest, ThePlayerStartedLastGetsACloseMessageWhenTheNextMovieOpens) {
    InProcessProgram app;
    ui::Window& form = app.program.form1();
    form["textPlayer7"].setText(win32::toUtf8(support::besideThisProgram(L"SAFlashPlayer.exe")));
    if (GetParam().switchedOn) app.program.module1.closePreviousMovie = true;
    app.program.module1.openDroppedSwf(7, R"(C:\work\first.swf)");
    std::vector<DWORD> players;
    // The assignment inside the condition keeps the very list that passed the size check. The
    // assertion must stop the test here, or players[0] below would read from an empty vector.
    ASSERT_TRUE(waitFor([&] { return (players = playersShowingAWindow()).size() == 1; })) << "the first player";
    app.program.module1.openDroppedSwf(7, R"(C:\work\second.swf)");
    const DWORD first = players[0];
    DWORD second = 0;
    // Looks for an id other than the first instead of for two windows: with the switch on, the
    // first window may be gone before the second one shows.
    ASSERT_TRUE(waitFor([&] {
        for (const DWORD id : playersShowingAWindow()) {
            if (id != first) second = id;
        }
        return second != 0;
    })) << "the second player";
    const auto closeMessages = [this] {
        const std::vector<std::string> logged = linesOf(log);
        return std::count(logged.begin(), logged.end(), "closed");
    };
    // Time enough for a close message to arrive and be recorded.
    waitFor([&] { return closeMessages() > 0; });
    // The wait above ends at the first close message, so this pause leaves room for a surplus one
    // and for the window to vanish. In the "off" case that wait runs its full length and its
    // result is ignored.
    Sleep(500);
    pumpMessages();
    EXPECT_EQ(closeMessages(), GetParam().closeMessages);
    std::vector<size_t> left;
    const std::vector<DWORD> showing = playersShowingAWindow();
    // The position in this array is the number used in playersLeft. With the switch on, only the
    // second process still shows a window, so the loop yields {1}; with it off, {0, 1}.
    const DWORD started[] = {first, second};
    for (size_t player = 0; player < 2; ++player) {
        if (std::find(showing.begin(), showing.end(), started[player]) != showing.end()) left.push_back(player);
    }
    EXPECT_EQ(left, GetParam().playersLeft);
    EXPECT_TRUE(app.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Switch, ClosePreviousMovieTest,
                         ::testing::Values(CloseCase{"off", false, 0, {0, 1}}, CloseCase{"on", true, 1, {1}}),
                         test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::wintest
