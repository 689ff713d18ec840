#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "harness/Harness.h"
#include "harness/ProcessWindows.h"
#include "harness/RegistryListing.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "platform/win32/base/TextConversion.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

constexpr const char* storedSource = R"(C:\elsewhere\Stored.as)";

std::wstring quoted(const std::string& path) { return L"\"" + win32::toWide(path) + L"\""; }

// Korvel started with a file, its settings pointing at the stand-ins as a user's would: the
// stored source field names another file, which nothing should compile.
class CommandLineStartTest : public ::testing::Test {
protected:
    CommandLineStartTest() {
        std::ofstream(win32::toWide(workspace.path("Second.as")).c_str()) << "class Second {}\n";
        std::ofstream(win32::toWide(workspace.path("movie.swf")).c_str(), std::ios::binary) << "FWS";
    }
    void TearDown() override { clearStoredSettings(); }

    void start(const std::wstring& arguments) {
        ASSERT_TRUE(clearStoredSettings());
        storeSetting("Path", "mtasc", workspace.compilerPath());
        for (int version : {6, 7, 8}) {
            storeSetting("Path", "player" + std::to_string(version), workspace.playerPath(version));
        }
        storeSetting("Settings", "asFile", storedSource);
        storeSetting("Settings", "swfSaveFile", workspace.swfPath());
        korvel = std::make_unique<KorvelProcess>(std::wstring(), arguments);
        form1 = korvel->waitForVisibleWindow("Form1");
        ASSERT_NE(form1, nullptr);
    }
    std::string sourceField() const { return windowText(findControl(form1, "textAs")); }
    // The compiler's logged runs that compiled `source`, and all of its runs.
    int compilesOf(const std::string& source) const {
        int count = 0;
        for (const std::string& line : workspace.loggedCommandLines()) {
            if (isCompilerRun(line) && line.find(source) != std::string::npos) ++count;
        }
        return count;
    }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
    std::unique_ptr<KorvelProcess> korvel;
    HWND form1 = nullptr;
};

TEST_F(CommandLineStartTest, AFirstStartWithASourceFileCompilesItAndOpensTheShortcutPlayer) {
    ASSERT_NO_FATAL_FAILURE(start(quoted(workspace.sourcePath())));
    const std::vector<std::string> expected = {"compiler", playerCommandLine(workspace, 7, workspace.swfPath())};
    EXPECT_TRUE(waitUntil([&] { return loggedRuns(workspace).size() >= expected.size(); }));
    Sleep(1000);  // a second action, if one were coming
    EXPECT_EQ(loggedRuns(workspace), expected);
    EXPECT_EQ(compilesOf(workspace.sourcePath()), 1);
    EXPECT_EQ(sourceField(), workspace.sourcePath());
}

// The second start's current folder is the workspace, the first's is not: the relative path is
// read where it was given.
TEST_F(CommandLineStartTest, ASecondStartWithARelativePathHasTheFirstCompileItAndEnds) {
    ASSERT_NO_FATAL_FAILURE(start(quoted(workspace.sourcePath())));
    ASSERT_TRUE(waitUntil([&] { return loggedRuns(workspace).size() >= 2; }));

    const KorvelProcess second(win32::toWide(workspace.path("")), L"Second.as");
    EXPECT_TRUE(endsUnseen(second));

    const std::string secondSource = workspace.path("Second.as");
    EXPECT_TRUE(waitUntil([&] { return compilesOf(secondSource) == 1 && loggedRuns(workspace).size() >= 4; }));
    Sleep(1000);
    EXPECT_EQ(compilesOf(secondSource), 1);
    EXPECT_EQ(compilesOf(workspace.sourcePath()), 1);
    EXPECT_EQ(loggedRuns(workspace).back(), playerCommandLine(workspace, 7, workspace.swfPath()));
    EXPECT_EQ(sourceField(), secondSource);
    EXPECT_FALSE(korvel->hasEnded());
}

// "Übung ソース.as": a name that no ANSI code page holds whole reaches the first instance whole.
TEST_F(CommandLineStartTest, ASecondStartWithANameBeyondTheAnsiCodePageHandsItOverWhole) {
    const std::wstring name = L"\u00DCbung \u30BD\u30FC\u30B9.as";
    const std::string source = workspace.path(win32::toUtf8(name));
    std::ofstream(win32::toWide(source).c_str()) << "class Uebung {}\n";
    ASSERT_NO_FATAL_FAILURE(start(L""));

    const KorvelProcess second(win32::toWide(workspace.path("")), L"\"" + name + L"\"");
    EXPECT_TRUE(endsUnseen(second));

    EXPECT_TRUE(waitUntil([&] { return sourceField() == source; })) << sourceField();
    EXPECT_TRUE(waitUntil([&] { return compilerRuns(workspace) == 1; }));
}

TEST_F(CommandLineStartTest, ASwfFileOpensInTheShortcutPlayerWithoutACompile) {
    const std::string movie = workspace.path("movie.swf");
    ASSERT_NO_FATAL_FAILURE(start(quoted(movie)));
    EXPECT_TRUE(waitUntil([&] { return !loggedRuns(workspace).empty(); }));
    Sleep(1000);
    EXPECT_EQ(loggedRuns(workspace), std::vector<std::string>{playerCommandLine(workspace, 7, movie)});
    EXPECT_EQ(windowText(findControl(form1, "textNoCompile")), movie);
    EXPECT_EQ(sourceField(), storedSource);
}

// A start whose file cannot be opened, or that asks for the usage, says so in a message of its
// own and ends; the running instance does nothing.
struct RefusedCase {
    const char* description;
    std::string arguments;  // {} stands for the workspace
    std::string message;    // the message's first line; {} for the workspace
    DWORD exitCode;
};

void PrintTo(const RefusedCase& refused, std::ostream* out) { *out << refused.description; }

std::string withWorkspace(std::string text, const StandinWorkspace& workspace) {
    const std::string folder = workspace.path("");
    const size_t at = text.find("{}\\");
    if (at != std::string::npos) text.replace(at, 3, folder);
    return text;
}

class RefusedStartTest : public CommandLineStartTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStartTest, ShowsOneMessageNamingItAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(start(L""));
    const RefusedCase& refused = GetParam();
    const KorvelProcess second(std::wstring(), win32::toWide(withWorkspace(refused.arguments, workspace)));
    HWND box = waitForMessageBox(second.id());
    ASSERT_NE(box, nullptr);
    const std::string text = messageBoxText(box);
    EXPECT_EQ(text.substr(0, text.find('\r')), withWorkspace(refused.message, workspace));
    EXPECT_EQ(windowText(box), "Korvel");
    closeMessageBox(box);
    EXPECT_TRUE(second.hasEnded(std::chrono::milliseconds(5000)));
    EXPECT_EQ(second.exitCode(), refused.exitCode);
    Sleep(1000);
    EXPECT_TRUE(workspace.loggedCommandLines().empty());
    EXPECT_EQ(sourceField(), storedSource);
    EXPECT_EQ(shownMessageBox(korvel->id()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RefusedStartTest,
    ::testing::Values(RefusedCase{"a missing file", R"("{}\Missing.as")",
                                  R"(The file could not be found: {}\Missing.as)", 1},
                      RefusedCase{"another ending", R"("{}\script.txt")",
                                  R"(Korvel opens .as and .swf files only: {}\script.txt)", 1},
                      RefusedCase{"the usage", "/?", "Usage: Korvel.exe [file]", 0}),
    test_support::NameFromDescription{});

// What another program may send the running instance's application window: a path in a
// copy-data message, with the tag of this program's own or another, of `units` UTF-16 units.
struct CopyDataCase {
    const char* description;
    ULONG_PTR tag;
    std::wstring units;  // {} stands for the workspace
    bool taken;
};

void PrintTo(const CopyDataCase& copyData, std::ostream* out) { *out << copyData.description; }

// Written out rather than taken from the program: a build that changed it could no longer hand
// over to a running older one.
constexpr ULONG_PTR handOffTag = 0x4B6F7276;

class CopyDataTest : public CommandLineStartTest, public ::testing::WithParamInterface<CopyDataCase> {};

TEST_P(CopyDataTest, TheRunningInstanceTakesOnlyThisProgramsPathOfAReasonableLength) {
    ASSERT_NO_FATAL_FAILURE(start(L""));
    const CopyDataCase& copyData = GetParam();
    std::wstring units = copyData.units;
    if (const size_t at = units.find(L"{}\\"); at != std::wstring::npos) {
        units.replace(at, 3, win32::toWide(workspace.path("")));
    }
    HWND applicationWindow = FindWindowW(L"ThunderRT6Main", L"Korvel");
    ASSERT_NE(applicationWindow, nullptr);
    COPYDATASTRUCT data{copyData.tag, static_cast<DWORD>(units.size() * sizeof(wchar_t)), units.data()};
    DWORD_PTR answer = 0;
    ASSERT_NE(SendMessageTimeoutW(applicationWindow, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                  SMTO_ABORTIFHUNG, 10000, &answer),
              0);
    EXPECT_EQ(answer, copyData.taken ? 1u : 0u);
    const std::string second = workspace.path("Second.as");
    if (copyData.taken) {
        EXPECT_TRUE(waitUntil([&] { return loggedRuns(workspace).size() >= 2; }));
    }
    Sleep(1000);
    EXPECT_EQ(compilesOf(second), copyData.taken ? 1 : 0);
    EXPECT_EQ(sourceField(), copyData.taken ? second : storedSource);
}

INSTANTIATE_TEST_SUITE_P(
    HandOff, CopyDataTest,
    ::testing::Values(CopyDataCase{"this program's path", handOffTag, L"{}\\Second.as", true},
                      CopyDataCase{"another tag", handOffTag + 1, L"{}\\Second.as", false},
                      CopyDataCase{"a NUL inside", handOffTag, std::wstring(L"{}\\Second.as\0.as", 16), false},
                      CopyDataCase{"a path beyond the longest", handOffTag,
                                   L"{}\\" + std::wstring(32767, L'x') + L".as", false}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
