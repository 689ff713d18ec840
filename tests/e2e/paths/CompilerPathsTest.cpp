// Compiles with the stand-in that reads its arguments as the compiler does, the C runtime's argv
// in the ANSI code page: a path that code page cannot hold and a class path ending in a backslash
// reach it as names of its files, so that it finds them and builds the SWF.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>

#include "harness/Harness.h"
#include "harness/KorvelTest.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "platform/win32/base/TextConversion.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

struct PathCase {
    const char* description;
    const char* sourceFolder;  // in the workspace, holding Main.as
    const char* classPath;     // a folder in the workspace, or none
    const char* swfFolder;     // in the workspace, where movie.swf is to be made; none for the workspace
    bool beyondAnsi;           // the source's path is beyond the ANSI code page
};
void PrintTo(const PathCase& path, std::ostream* out) { *out << path.description; }

bool ansiCodePageHolds(const std::string& text) {
    return win32::ansiToUtf8(win32::utf8ToAnsi(text)) == text;
}

std::wstring shortName(const std::string& path) {
    wchar_t shortPath[MAX_PATH];
    return std::wstring(shortPath, GetShortPathNameW(win32::toWide(path).c_str(), shortPath, MAX_PATH));
}

bool isFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(win32::toWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

class CompilerPathTest : public KorvelTest, public ::testing::WithParamInterface<PathCase> {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
    }
    std::string makeFolder(const std::string& relative) const {
        const std::string folder = workspace.path(relative);
        CreateDirectoryW(win32::toWide(folder).c_str(), nullptr);
        return folder;
    }
    std::string shownOutput() const {
        const HWND output = korvel->window("frmDOSOutput");
        return output && IsWindowVisible(output) ? windowText(findControl(output, "txtOutputs")) : "";
    }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace{L"mtasc_argv.exe"};
};

TEST_P(CompilerPathTest, TheCompilerFindsItsFilesBuildsTheSwfAndThePlayerStarts) {
    const PathCase& path = GetParam();
    const std::string source = makeFolder(path.sourceFolder) + "\\Main.as";
    std::ofstream(win32::toWide(source).c_str()) << "class Main { static function main() {} }\n";
    ASSERT_EQ(ansiCodePageHolds(source), !path.beyondAnsi) << "the case shows nothing in this ANSI code page";
    if (path.beyondAnsi) {
        ASSERT_NE(shortName(source), L"") << "the file is there";
        ASSERT_NE(shortName(source), win32::toWide(source)) << "the file system gives no short name";
    }
    setWindowText(findControl(form1, "textAs"), source);
    if (path.classPath) {
        setWindowText(findControl(form1, "textPath1"), makeFolder(path.classPath));
        click(form1, "CheckPath");
        ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(findControl(form1, "textPath1")) != FALSE; }));
    }
    const std::string swf = path.swfFolder ? makeFolder(path.swfFolder) + "\\movie.swf" : workspace.swfPath();
    setWindowText(findControl(form1, "textSwfSave"), swf);

    click(form1, "open7");

    ASSERT_TRUE(waitUntil([&] { return workspace.loggedCommandLines().size() >= 2; })) << shownOutput();
    const std::vector<std::string> log = workspace.loggedCommandLines();
    EXPECT_EQ(log[1], playerCommandLine(workspace, 7, swf)) << log[0];
    EXPECT_TRUE(isFile(swf));
    EXPECT_EQ(shownOutput(), "") << log[0];
    saveScreenshot(form1, "paths_" + test_support::testNameOf(path.description));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CompilerPathTest,
    ::testing::Values(PathCase{"source in a folder named in Japanese", "日本語", nullptr, nullptr, true},
                      PathCase{"class path ending in a backslash", "src", "classes\\", nullptr, false},
                      PathCase{"class path in a Japanese folder ending in a backslash", "日本語",
                               "日本語\\classes\\", nullptr, true},
                      PathCase{"SWF target in a folder named in Japanese, not made yet", "日本語", nullptr, "日本語",
                               true}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
