/*
 * Checks how PipeDOSOutputs passes paths to a child when the ANSI code page cannot hold them.
 * SourceFolder builds such a folder on disk, and each test puts a quoted path from it on a command
 * line and compares what runner_child.exe prints about its arguments. The expected form depends on
 * what exists: an existing file arrives as its short name, a file not made yet as its folder's
 * short name plus its own name, and a name that itself does not fit arrives unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/base/TextConversion.h"
#include "process/win32/PipeDOSOutputs.h"
#include "support/RecordingMessageBox.h"
#include "support/win32/TestPrograms.h"

namespace korvel::process {
namespace {

// "ソース": a folder name that a Western ANSI code page cannot hold.
const std::wstring sourceFolderName = L"\u30BD\u30FC\u30B9";
// The same name as the child prints it: each UTF-16 unit as a backslash, a "u" and four hex
// digits, all plain ASCII.
const std::string sourceFolderEscaped = "\\u30BD\\u30FC\\u30B9";

// A folder of the test's own under the temporary folder, holding ソース\Main.as and a copy of
// the runner's child; all of it removed at the end.
class SourceFolder {
public:
    // The root comes first because CreateDirectoryW makes only the last folder of a path. The
    // source file's handle is closed at once: the file needs to exist, not to hold anything, and
    // an open handle without sharing would keep others from opening it.
    SourceFolder() {
        wchar_t temporary[MAX_PATH];
        GetTempPathW(MAX_PATH, temporary);
        root_ = temporary + (L"korvel-paths-" + std::to_wstring(GetCurrentProcessId()));
        CreateDirectoryW(root_.c_str(), nullptr);
        CreateDirectoryW(folder().c_str(), nullptr);
        CloseHandle(CreateFileW(source().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        CopyFileW(support::besideThisProgram(L"runner_child.exe").c_str(), child().c_str(), FALSE);
    }
    // The files go before the folders and the inner folder before the root, since RemoveDirectoryW
    // removes only empty folders.
    ~SourceFolder() {
        DeleteFileW(source().c_str());
        DeleteFileW(child().c_str());
        RemoveDirectoryW(folder().c_str());
        RemoveDirectoryW(root_.c_str());
    }
    const std::wstring& root() const { return root_; }
    std::wstring folder() const { return root_ + L"\\" + sourceFolderName; }
    std::wstring source() const { return folder() + L"\\Main.as"; }
    std::wstring child() const { return folder() + L"\\runner_child.exe"; }

private:
    std::wstring root_;
};

// GetShortPathNameW returns the length without the terminator, or 0 on failure, so a path that
// does not exist gives an empty string.
std::wstring shortName(const std::wstring& path) {
    wchar_t shortPath[MAX_PATH];
    return std::wstring(shortPath, GetShortPathNameW(path.c_str(), shortPath, MAX_PATH));
}

std::string quoted(const std::wstring& path) { return '"' + win32::toUtf8(path) + '"'; }

class PipeDOSOutputsPathsTest : public ::testing::Test {
protected:
    // Declared before the runner, whose constructor takes it.
    support::RecordingMessageBox messageBox;
    PipeDOSOutputs runner{messageBox};
    SourceFolder folder;
};

TEST_F(PipeDOSOutputsPathsTest, ChildInAFolderTheAnsiCodePageCannotHoldFindsItsFileThere) {
    // A round trip through the ANSI code page must damage the path. On a system whose code page
    // holds these letters the test would pass without proving anything, so it stops here.
    ASSERT_NE(win32::ansiToUtf8(win32::utf8ToAnsi(win32::toUtf8(folder.source()))), win32::toUtf8(folder.source()))
        << "the folder's name fits this ANSI code page: the case shows nothing";
    const std::wstring sourceShortName = shortName(folder.source());
    ASSERT_NE(sourceShortName, L"") << "the file is there";
    ASSERT_NE(sourceShortName, folder.source()) << "the file system gives no short name";

    const std::string output = runner.ExecuteCommand(quoted(folder.child()) + " fileexists " + quoted(folder.source()));

    EXPECT_EQ(output, "exists: " + win32::toUtf8(sourceShortName) + "\r\n");
    EXPECT_TRUE(messageBox.shown.empty());
    EXPECT_EQ(runner.ExitCode(), 0u);
}

TEST_F(PipeDOSOutputsPathsTest, WideCommandLineCarriesWhatTheAnsiCodePageCannotHold) {
    // Missing, so kept as composed: a child reading wide gets it whole, not with '?' in it.
    const std::wstring missing = folder.folder() + L"\\Missing\U0001F600.as";
    const std::string child = quoted(support::besideThisProgram(L"runner_child.exe"));

    const std::string output = runner.ExecuteCommand(child + " widearguments " + quoted(missing) + " -v");

    // U+1F600 lies beyond 16 bits, so it is expected as its surrogate pair, D83D and DE00.
    const std::string missingEscaped =
        win32::toUtf8(folder.root()) + "\\" + sourceFolderEscaped + "\\Missing\\uD83D\\uDE00.as";
    EXPECT_EQ(output, missingEscaped + "\r\n-v\r\n");
}

// GetShortPathNameW fails for a file that does not exist, so only the folder part can be
// shortened. "movie.swf" is plain ASCII and can follow it as it is.
TEST_F(PipeDOSOutputsPathsTest, FileNotMadeYetInSuchAFolderGoesAsTheFolderShortNameAndItsOwnName) {
    const std::wstring target = folder.folder() + L"\\movie.swf";
    const std::string child = quoted(support::besideThisProgram(L"runner_child.exe"));

    const std::string output = runner.ExecuteCommand(child + " widearguments " + quoted(target));

    EXPECT_EQ(output, win32::toUtf8(shortName(folder.folder())) + "\\movie.swf\r\n");
}

}  // namespace
}  // namespace korvel::process
