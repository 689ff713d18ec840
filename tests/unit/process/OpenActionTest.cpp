/*
 * Checks which file paths may be handed to the system's open action, which would run a program
 * instead of showing it. Each table row gives a path, a PATHEXT text and the expected answer, and
 * one parameterized test compares the answer of mayOpenWithOpenAction() with it. The rows cover
 * the path's last ending, the endings named in PATHEXT, and endings that are refused whatever
 * PATHEXT says.
 */
#include "process/OpenAction.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/CaseNames.h"

namespace korvel::process {
namespace {

// Holds no .ps1, .lnk, .url, .scr, .pif, .msi, .hta or .cpl. The rows that use this text and
// expect those endings to be refused therefore show that PATHEXT is not the sole source of refused
// endings.
constexpr const char* windowsPathExtensions = ".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC";

struct FileTypeCase {
    const char* description;
    std::string path;
    // Entries are parted by semicolons. Blanks around them, empty entries, lower case and a
    // missing dot must not change the result: "TCL" still refuses run.tcl.
    std::string pathExtensions;
    // False also for names whose kind can't be told, such as Makefile without an ending or a name
    // of dots only.
    bool mayOpen;
};

// GoogleTest finds this by argument-dependent lookup and prints the description in place of the
// raw bytes of the struct.
void PrintTo(const FileTypeCase& sample, std::ostream* out) { *out << sample.description; }

class OpenActionTest : public ::testing::TestWithParam<FileTypeCase> {};

TEST_P(OpenActionTest, OnlyAFileThatNoOpenActionRunsMayBeOpened) {
    EXPECT_EQ(mayOpenWithOpenAction(GetParam().path, GetParam().pathExtensions), GetParam().mayOpen)
        << GetParam().path << " with PATHEXT " << GetParam().pathExtensions;
}

// The ending is taken from the last part of the path, so the folder tools.exe does no harm to
// Main.as, and setup.exe.as counts as .as. Dots and blanks at the end go first, because Windows
// drops them: "ed.exe . ." opens ed.exe. A colon names a stream, so "ed.exe:notes.txt" is refused
// although it ends in .txt. An empty PATHEXT, or one without the ending, does not let ed.exe or
// x.vbs through.
INSTANTIATE_TEST_SUITE_P(
    FileTypes, OpenActionTest,
    ::testing::Values(
        FileTypeCase{"source file", R"(C:\work\Main.as)", windowsPathExtensions, true},
        FileTypeCase{"text file with forward slashes", "C:/work/notes.txt", windowsPathExtensions, true},
        FileTypeCase{"file in a folder with a program's ending", R"(C:\tools.exe\Main.as)", windowsPathExtensions,
                     true},
        FileTypeCase{"ending that only starts like a program's", R"(C:\work\Main.exec)", windowsPathExtensions, true},
        FileTypeCase{"dotted name whose last ending is a source's", R"(C:\work\setup.exe.as)", windowsPathExtensions,
                     true},
        FileTypeCase{"program", R"(C:\tools\ed.exe)", windowsPathExtensions, false},
        FileTypeCase{"batch file", R"(C:\work\mtasc.bat)", windowsPathExtensions, false},
        FileTypeCase{"command script in capitals", R"(C:\work\BUILD.CMD)", windowsPathExtensions, false},
        FileTypeCase{"program ending in mixed case", R"(C:\tools\Ed.ExE)", windowsPathExtensions, false},
        FileTypeCase{"trailing dot the system drops", R"(C:\tools\ed.exe.)", windowsPathExtensions, false},
        FileTypeCase{"trailing dots and blanks the system drops", "C:\\tools\\ed.exe . .", windowsPathExtensions,
                     false},
        FileTypeCase{"ending listed in PATHEXT only", R"(C:\work\tool.py)", ".COM;.EXE;.PY", false},
        FileTypeCase{"PATHEXT with blanks, empty entries and lower case", R"(C:\work\tool.PYW)",
                     " .com ;; .exe;  .pyw  ;", false},
        FileTypeCase{"PATHEXT entry without its dot", R"(C:\work\run.tcl)", ".EXE;TCL", false},
        FileTypeCase{"source file with a PATHEXT of odd spacing", R"(C:\work\Main.as)", " ; .EXE ;;", true},
        FileTypeCase{"program with an empty PATHEXT", R"(C:\tools\ed.exe)", "", false},
        FileTypeCase{"script with a PATHEXT that lacks it", R"(C:\work\x.vbs)", ".EXE", false},
        FileTypeCase{"shortcut", R"(C:\work\Main.lnk)", windowsPathExtensions, false},
        FileTypeCase{"internet shortcut", R"(C:\work\site.url)", windowsPathExtensions, false},
        FileTypeCase{"screen saver", R"(C:\work\x.scr)", windowsPathExtensions, false},
        FileTypeCase{"program information file", R"(C:\work\x.pif)", windowsPathExtensions, false},
        FileTypeCase{"installer package", R"(C:\work\setup.MSI)", windowsPathExtensions, false},
        FileTypeCase{"HTML application", R"(C:\work\x.hta)", windowsPathExtensions, false},
        FileTypeCase{"control panel item", R"(C:\work\x.cpl)", windowsPathExtensions, false},
        FileTypeCase{"PowerShell script", R"(C:\work\build.ps1)", windowsPathExtensions, false},
        FileTypeCase{"file without an ending", R"(C:\work\Makefile)", windowsPathExtensions, false},
        FileTypeCase{"file without an ending in a dotted folder", R"(C:\my.project\Player)", windowsPathExtensions,
                     false},
        FileTypeCase{"name of dots only", R"(C:\work\..)", windowsPathExtensions, false},
        FileTypeCase{"stream of a program named like a text file", R"(C:\tools\ed.exe:notes.txt)",
                     windowsPathExtensions, false}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::process
