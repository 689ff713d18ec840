/*
 * Tests that a folder watcher reports changed files by their full path, on the thread that runs
 * the message loop. Each test makes its own temporary folders, hands them to the watcher with the
 * fixture's record callback, changes files and then pumps messages in receive, which is when the
 * callback gets its chance to run. The callback collects paths and thread ids for the checks. That
 * a path does not come can only be shown by waiting for a limited time.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/services/Win32FolderWatcher.h"
#include "platform/win32/view/ApplicationWindow.h"

namespace korvel::wintest {
namespace {

using win32::toUtf8;
using win32::toWide;

// A folder of its own in the temporary folder, removed with what the tests make in it.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& name) {
        wchar_t temporary[MAX_PATH];
        GetTempPathW(MAX_PATH, temporary);
        // GetTempPathW ends its result with a backslash, so the name follows directly.
        path = toUtf8(temporary) + name;
        CreateDirectoryW(toWide(path).c_str(), nullptr);
    }
    ~TemporaryFolder() {
        // RemoveDirectoryW removes only empty folders, so files go first and the subfolder before
        // its parent. A test that makes a file of another name has to add it here, or the folder
        // stays behind.
        for (const char* file : {"\\sub folder\\Deep.as", "\\Main.as", "\\renamed.as", "\\new.tmp"}) {
            DeleteFileW(toWide(path + file).c_str());
        }
        RemoveDirectoryW(toWide(path + "\\sub folder").c_str());
        RemoveDirectoryW(toWide(path).c_str());
    }
    void write(const std::string& relative, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is in the file when
        // this returns.
        std::ofstream(toWide(path + "\\" + relative).c_str(), std::ios::binary) << text;
    }
    std::string path;
};

class FolderWatcherTest : public ::testing::Test {
protected:
    // Handles what arrives, as the message loop does, until `path` has come or a while has passed.
    void receive(const std::string& path, std::chrono::milliseconds most = std::chrono::milliseconds(5000)) {
        const auto end = std::chrono::steady_clock::now() + most;
        while (!arrived(path) && std::chrono::steady_clock::now() < end) {
            // Wakes when a message comes, and after 20 ms at the latest, so that the time limit is
            // checked even when nothing arrives.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        }
    }
    bool arrived(const std::string& path) const {
        return std::find(changed.begin(), changed.end(), path) != changed.end();
    }

    win32::ApplicationWindow window{GetModuleHandleW(nullptr), "KorvelFolderWatcherTest", "watcher test"};
    // Declared after window, whose handle it needs, and therefore destroyed before it.
    win32::Win32FolderWatcher watcher{window.handle()};
    std::vector<std::string> changed;
    DWORD thread = GetCurrentThreadId();
    std::vector<DWORD> threads;  // the thread each path arrived on
    platform::FolderWatcher::Changed record = [this](const std::string& path) {
        changed.push_back(path);
        threads.push_back(GetCurrentThreadId());
    };
};

TEST_F(FolderWatcherTest, WrittenMadeAndRenamedFilesBelowTheFoldersArriveOnTheProgramsThread) {
    const TemporaryFolder first("korvel watch one");
    const TemporaryFolder second("korvel watch two");
    // The third folder is never made: one that is missing must not keep the other two from being
    // reported.
    watcher.watch({first.path, second.path, first.path + "\\missing"}, record);

    first.write("Main.as", "class Main {}");
    receive(first.path + "\\Main.as");
    ASSERT_TRUE(arrived(first.path + "\\Main.as"));
    second.write("Main.as", "class Main {}");
    receive(second.path + "\\Main.as");
    EXPECT_TRUE(arrived(second.path + "\\Main.as")) << "the second folder";
    // Made after the watch began: Wine follows only such folders below a watched one, Windows
    // every one.
    CreateDirectoryW(toWide(second.path + "\\sub folder").c_str(), nullptr);
    // Gives the watcher time to take up the new folder before a file is written in it.
    Sleep(200);
    second.write("sub folder\\Deep.as", "class Deep {}");
    receive(second.path + "\\sub folder\\Deep.as");
    EXPECT_TRUE(arrived(second.path + "\\sub folder\\Deep.as")) << "a file below the folder";
    first.write("new.tmp", "x");
    MoveFileW(toWide(first.path + "\\new.tmp").c_str(), toWide(first.path + "\\renamed.as").c_str());
    receive(first.path + "\\renamed.as");
    EXPECT_TRUE(arrived(first.path + "\\renamed.as")) << "a file renamed to a source, as editors save";
    for (const DWORD arrivedOn : threads) EXPECT_EQ(arrivedOn, thread);
}

TEST_F(FolderWatcherTest, AnotherWatchReplacesTheFoldersBeforeAndNoneStops) {
    const TemporaryFolder first("korvel watch three");
    const TemporaryFolder second("korvel watch four");
    watcher.watch({first.path}, record);
    watcher.watch({second.path}, record);
    first.write("Main.as", "class Main {}");
    second.write("Main.as", "class Main {}");
    receive(second.path + "\\Main.as");
    // The old folder's file was written first, and it still gets another half second after the new
    // folder's has come.
    receive(first.path + "\\Main.as", std::chrono::milliseconds(500));
    EXPECT_FALSE(arrived(first.path + "\\Main.as")) << "the folder watched before";
    EXPECT_TRUE(arrived(second.path + "\\Main.as"));

    watcher.watch({}, record);
    // Cleared after the stop, so a path found at the end was delivered later. With nothing coming,
    // receive waits out its full second.
    changed.clear();
    second.write("Main.as", "class Main { var x; }");
    receive(second.path + "\\Main.as", std::chrono::milliseconds(1000));
    EXPECT_TRUE(changed.empty()) << "stopped";
}

}  // namespace
}  // namespace korvel::wintest
