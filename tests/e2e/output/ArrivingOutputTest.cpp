#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/LinkLines.h"
#include "harness/MouseClicks.h"
#include "harness/RegistryListing.h"
#include "harness/ScreenPixels.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "platform/win32/base/TextConversion.h"
#include "support/win32/TextSelection.h"

namespace korvel::e2e {
namespace {

using Selection = support::TextSelection;
using support::selectionOf;

LRESULT firstVisibleLine(HWND text) { return SendMessageW(text, EM_GETFIRSTVISIBLELINE, 0, 0); }

// Korvel compiling with the compiler stand-in, whose output the user reads while it arrives.
class ArrivingOutputTest : public KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
    }
    // Compiles with `script`; the output window, at a size that shows some lines whole, once it
    // is visible.
    HWND compile(const std::string& script) {
        // Set before the click, so that the run the click starts already gets this script.
        workspace.setCompilerScript(script);
        click(form1, "open7");
        HWND output = korvel->waitForVisibleWindow("frmDOSOutput");
        // Without a window the null handle goes back to the test, whose ASSERT_NE stops it.
        if (output) SetWindowPos(output, nullptr, 40, 40, 600, 240, SWP_NOZORDER);
        return output;
    }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
};

TEST_F(ArrivingOutputTest, ASelectionMadeWhileOutputArrivesStaysWithTheViewUntilTheCaretIsBackAtTheEnd) {
    // The window shows after a first run, and stays for the next, whose output arrives slowly.
    HWND output = compile("err Compiling Main.as\nexit 1\n");
    ASSERT_NE(output, nullptr);
    HWND text = findControl(output, "txtOutputs");
    std::string script;
    // The first 40 lines come without pauses and overfill the view; the next 100 come 40 ms apart,
    // which leaves about 4 seconds for the user's part.
    for (int line = 1; line <= 40; ++line) script += "err Line " + std::to_string(line) + "\n";
    for (int line = 1; line <= 100; ++line) script += "sleep 40\nerr More " + std::to_string(line) + "\n";
    workspace.setCompilerScript(script + "err Done\nexit 1\n");
    click(form1, "open7");
    ASSERT_TRUE(waitUntil([&] { return windowText(text).find("Line 40\r\n") != std::string::npos; }));
    ASSERT_TRUE(bringToForeground(output));

    // The user clicks into the first line shown and selects down to the next.
    const RECT area = clientAreaOnScreen(text);
    // A few pixels inside the corner of the text area, so that the click falls on the first line
    // shown.
    ASSERT_TRUE(clickAt({area.left + 20, area.top + 5}, MouseButton::Left));
    press({VK_DOWN, withShift});
    Selection selected;
    // The lambda stores what it reads, and the last value is compared again after more output has
    // come.
    ASSERT_TRUE(waitUntil([&] {
        selected = selectionOf(text);
        return selected.end > selected.start;
    }))
        << "no selection: " << selected;
    const LRESULT firstShown = firstVisibleLine(text);
    // Lines such as "More 10" take 9 characters with their line end, so 100 more characters mean
    // about a dozen further lines, half a second of output.
    const size_t shownThen = windowText(text).size();
    ASSERT_EQ(windowText(text).find("Done"), std::string::npos) << "the run ended before the selection was made";

    ASSERT_TRUE(waitUntil([&] { return windowText(text).size() >= shownThen + 100; })) << "no more output came";
    EXPECT_EQ(selectionOf(text), selected);
    EXPECT_EQ(firstVisibleLine(text), firstShown) << "the view stays where the user reads";
    saveScreenshot(output, "output-selection-kept");

    // Moves the caret to the end and so drops the selection, after which the view has to follow
    // the output again.
    press({VK_END, withCtrl});
    ASSERT_TRUE(waitUntil([&] { return windowText(text).ends_with("Done\r\n"); }));
    EXPECT_EQ(windowText(text).find("Compiling"), std::string::npos) << "a new run starts with an empty text";
    // The control counts positions in UTF-16 units, so the text is widened before it is measured.
    const auto end = static_cast<DWORD>(win32::toWide(windowText(text)).size());
    EXPECT_EQ(selectionOf(text), (Selection{end, end})) << "the caret back at the end follows it";
    EXPECT_GT(firstVisibleLine(text), firstShown) << "and so does the view";
}

TEST_F(ArrivingOutputTest, ColourEscapesAreNotShownAndTheErrorLineInThemOpensAsALink) {
    const std::string editor = win32::toUtf8(besideThisProgram(L"editor.exe"));
    // %l and %f stand for the line and the file: the expected command below has 3 and the quoted
    // source path in their places.
    storeSetting("Settings", "editor", "\"" + editor + "\" -line %l %f");
    const std::string source = workspace.sourcePath();
    // A reset sequence stands between the path and ":3:", so the link can only be recognised in
    // the text without escapes. The third line also carries a title sequence, ended by \x07, of
    // which nothing may be shown.
    HWND output = compile(
        "err \x1b[1m\x1b[31m" + source + "\x1b[0m:3: characters 4-9 : \x1b[31mparse error\x1b[0m Unexpected ;\n"
        "err \x1b[33mWarning\x1b[0m : unused import flash.display\n"
        "err \x1b]0;mtasc\x07\x1b[32mDone\x1b[0m\n"
        "exit 1\n");
    ASSERT_NE(output, nullptr);
    ASSERT_TRUE(bringToForeground(output));
    HWND text = findControl(output, "txtOutputs");
    const std::string shown =
        source + ":3: characters 4-9 : parse error Unexpected ;\r\n"
        "Warning : unused import flash.display\r\n"
        "Done\r\n";
    EXPECT_TRUE(waitUntil([&] { return windowText(text) == shown; })) << windowText(text);

    const std::vector<POINT> links = linkLines(text, "output-colour-escapes");
    ASSERT_EQ(links.size(), 1u) << "the error line, not the warning";
    // Removes the command lines of the compile, so that what the double click starts stands out.
    workspace.clearLog();
    ASSERT_TRUE(clickAt(links[0], MouseButton::Left, 2));
    std::vector<std::string> opened;
    // The result of the wait can be ignored: after a timeout opened is empty and the comparison
    // below fails. Compiler runs are filtered out, as only the editor's line matters.
    waitUntil([&] {
        opened = workspace.loggedCommandLines();
        std::erase_if(opened, isCompilerRun);
        return !opened.empty();
    });
    EXPECT_EQ(opened, std::vector<std::string>{"\"" + editor + "\" -line 3 \"" + source + "\""});
}

}  // namespace
}  // namespace korvel::e2e
