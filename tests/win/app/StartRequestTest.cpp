/*
 * Hands complete command lines, program name included, to readStartRequest and checks what it
 * makes of them: nothing, a file to open, a refusal with its message, or the usage text. The
 * fixture creates a folder of small files and makes it the current folder, so that relative paths
 * have a known base. Since the folder's path is known only at run time, the table writes {} for
 * it, and withFolder puts the real path into both the arguments and the expected text.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win32/StartRequest.h"
#include "platform/win32/base/TextConversion.h"
#include "support/CaseNames.h"

namespace korvel::win32 {
namespace {

// "übung\ソース.as": names that a Western ANSI code page cannot hold.
const std::wstring wideFolderName = L"\u00FCbung";
const std::wstring wideFileName = L"\u30BD\u30FC\u30B9.as";

// A folder of the test's own, the current folder while it lasts, holding Main.as, movie.swf,
// notes.txt, a folder "my work" with Main.as, one named with characters beyond the ANSI code
// page, and a folder named like a source file; all of it removed at the end.
class StartFolder {
public:
    // The current folder belongs to the whole process, so two of these objects must not overlap in
    // time unless they are nested.
    StartFolder() {
        wchar_t temporary[MAX_PATH];
        GetTempPathW(MAX_PATH, temporary);
        wchar_t longTemporary[MAX_PATH];
        // The temporary path can contain short 8.3 names. The long form is used so that the
        // expected paths match however the request spells them.
        GetLongPathNameW(temporary, longTemporary, MAX_PATH);
        // The temporary path ends in a backslash and root_ does not, which is why the names in
        // folders() and files() start with one. The process id keeps test processes running side
        // by side apart.
        root_ = longTemporary + (L"korvel-start-" + std::to_wstring(GetCurrentProcessId()));
        for (const std::wstring& folder : folders()) CreateDirectoryW((root_ + folder).c_str(), nullptr);
        for (const std::wstring& file : files()) {
            // Only the file's existence matters, so it is closed at once and stays empty.
            CloseHandle(CreateFileW((root_ + file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        }
        GetCurrentDirectoryW(MAX_PATH, startFolder_);
        SetCurrentDirectoryW(root_.c_str());
    }
    ~StartFolder() {
        // Windows does not remove a folder that is the current folder of a process, so the old one
        // is restored first.
        SetCurrentDirectoryW(startFolder_);
        for (const std::wstring& file : files()) DeleteFileW((root_ + file).c_str());
        const std::vector<std::wstring> made = folders();
        // RemoveDirectoryW takes only empty folders. The files are gone by now, and going
        // backwards removes the inner folders before the root, which is the first entry.
        for (auto folder = made.rbegin(); folder != made.rend(); ++folder) RemoveDirectoryW((root_ + *folder).c_str());
    }
    std::string root() const { return toUtf8(root_); }

private:
    // The test's folder first.
    static std::vector<std::wstring> folders() {
        // The empty name stands for the root itself. It must stay first, because CreateDirectoryW
        // does not create missing parents.
        return {L"", L"\\my work", L"\\folder.as", L"\\" + wideFolderName};
    }
    static std::vector<std::wstring> files() {
        return {L"\\Main.as", L"\\movie.swf", L"\\notes.txt", L"\\my work\\Main.as",
                L"\\" + wideFolderName + L"\\" + wideFileName};
    }
    std::wstring root_;
    wchar_t startFolder_[MAX_PATH]{};
};

using Kind = StartRequest::Kind;

// A command line, where {} stands for the test's folder, and what it asks for; the expected text
// has {} for the folder too.
struct CommandLineCase {
    const char* description;
    std::string arguments;
    Kind kind;
    std::string text;
};

void PrintTo(const CommandLineCase& commandLine, std::ostream* out) { *out << commandLine.description; }

std::string withFolder(std::string text, const std::string& folder) {
    // The search goes on behind the inserted path, so braces within the path itself are not
    // replaced again, which could loop forever.
    for (size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + folder.size())) {
        text.replace(at, 2, folder);
    }
    return text;
}

const std::string usageStart = "Usage: Korvel.exe [file]\r\n";

class StartRequestTest : public ::testing::TestWithParam<CommandLineCase> {
protected:
    // GoogleTest builds a new fixture for each case, so the files are made before the command line
    // is read and removed afterwards.
    StartFolder folder;
};

TEST_P(StartRequestTest, ReadsThePathAgainstTheStartingFolderAndRefusesWithTheFilesName) {
    const CommandLineCase& commandLine = GetParam();
    const std::string programName = R"("C:\Program Files\Korvel\Korvel.exe")";
    const std::string arguments = withFolder(commandLine.arguments, folder.root());
    const StartRequest request =
        readStartRequest(toWide(programName + (arguments.empty() ? "" : " " + arguments)).c_str());
    EXPECT_EQ(request.kind, commandLine.kind);
    // For the usage only the first line and the mention of /? are checked, so the rest of the text
    // may change freely. The rows for it leave their text empty.
    if (commandLine.kind == Kind::Usage) {
        EXPECT_EQ(request.text.substr(0, usageStart.size()), usageStart);
        EXPECT_NE(request.text.find("Korvel.exe /?"), std::string::npos);
    } else {
        EXPECT_EQ(request.text, withFolder(commandLine.text, folder.root()));
    }
}

// Has to stand below the two wide names, because constants of one source file are initialised in
// the order they are defined.
const std::string beyondAnsi = toUtf8(wideFolderName + L"\\" + wideFileName);

// The ending is judged before the file is looked for: Mainas does not exist, yet the message is
// about endings. folder.as exists, but as a folder, and counts as not found. MOVIE.SWF opens the
// file created as movie.swf and keeps the spelling typed. An unquoted path with a blank splits
// into two arguments and leads to the usage, and so does an empty quoted path, although no
// argument at all is Nothing.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartRequestTest,
    ::testing::Values(
        CommandLineCase{"no arguments", "", Kind::Nothing, ""},
        CommandLineCase{"a source file by its full path", R"("{}\Main.as")", Kind::Open, R"({}\Main.as)"},
        CommandLineCase{"a SWF file by its full path", R"("{}\movie.swf")", Kind::Open, R"({}\movie.swf)"},
        CommandLineCase{"a relative path", "Main.as", Kind::Open, R"({}\Main.as)"},
        CommandLineCase{"a relative path through a parent", R"(".\my work\..\movie.swf")", Kind::Open,
                        R"({}\movie.swf)"},
        CommandLineCase{"a quoted path with blanks", R"("{}\my work\Main.as")", Kind::Open, R"({}\my work\Main.as)"},
        CommandLineCase{"a quoted relative path", R"("my work\Main.as")", Kind::Open, R"({}\my work\Main.as)"},
        CommandLineCase{"a path beyond the ANSI code page", "\"" + beyondAnsi + "\"", Kind::Open,
                        R"({}\)" + beyondAnsi},
        CommandLineCase{"endings in capitals", "MOVIE.SWF", Kind::Open, R"({}\MOVIE.SWF)"},
        CommandLineCase{"a missing source file", "Missing.as", Kind::Refused,
                        R"(The file could not be found: {}\Missing.as)"},
        CommandLineCase{"a missing SWF file", R"("C:\no such folder\movie.swf")", Kind::Refused,
                        R"(The file could not be found: C:\no such folder\movie.swf)"},
        CommandLineCase{"a folder named like a source file", "folder.as", Kind::Refused,
                        R"(The file could not be found: {}\folder.as)"},
        CommandLineCase{"another ending", "notes.txt", Kind::Refused,
                        R"(Korvel opens .as and .swf files only: {}\notes.txt)"},
        CommandLineCase{"an ending without its dot", R"("{}\Mainas")", Kind::Refused,
                        R"(Korvel opens .as and .swf files only: {}\Mainas)"},
        CommandLineCase{"the usage asked for", "/?", Kind::Usage, ""},
        CommandLineCase{"a path with blanks left unquoted", R"({}\my work\Main.as)", Kind::Usage, ""},
        CommandLineCase{"an empty quoted path", R"("")", Kind::Usage, ""}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::win32
