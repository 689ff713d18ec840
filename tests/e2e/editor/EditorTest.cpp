#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/LinkLines.h"
#include "harness/MouseClicks.h"
#include "harness/ProcessList.h"
#include "harness/ProcessWindows.h"
#include "harness/RegistryListing.h"
#include "harness/ScreenPixels.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "platform/win32/base/TextConversion.h"
#include "support/win32/ClipboardText.h"

namespace korvel::e2e {
namespace {

constexpr const wchar_t* typeKey = L".as";
// The class name that the default value of the .as key points to; the edit and open commands are
// stored below it.
constexpr const wchar_t* progIdKey = L"KorvelTest.ActionScript";
// A user's file types are in HKCU\Software\Classes, which Windows merges into HKEY_CLASSES_ROOT;
// Wine 8 reads HKEY_CLASSES_ROOT alone (its HKLM\Software\Classes), so they go into both.
struct ClassesRoot {
    HKEY root;
    const wchar_t* prefix;
};
const ClassesRoot classesRoots[] = {{HKEY_CURRENT_USER, L"Software\\Classes\\"}, {HKEY_CLASSES_ROOT, L""}};

// Cuts at the last backslash and drops it: C:\src\Main.as gives C:\src. A path without a backslash
// comes back whole.
std::string folderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }

// Writes the default value of the key, which is what the null value name means, and creates the
// key if it is absent. The size is in bytes and includes the ending null: a text of 4 characters
// gives (4 + 1) * 2 = 10.
void setFileType(const std::wstring& key, const std::string& text) {
    const std::wstring value = win32::toWide(text);
    for (const ClassesRoot& classes : classesRoots) {
        RegSetKeyValueW(classes.root, (classes.prefix + key).c_str(), nullptr, REG_SZ, value.c_str(),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
}

// Removes the key with all its subkeys. A key that does not exist only yields an error code, which
// is ignored, so this can run after tests that set no file type.
void deleteFileType(const std::wstring& key) {
    for (const ClassesRoot& classes : classesRoots) RegDeleteTreeW(classes.root, (classes.prefix + key).c_str());
}

// Korvel set up to compile with a stand-in compiler that reports two errors, the second with a
// path relative to the folder the compiler runs in, and an editor stand-in in a folder with a
// blank.
class EditorTest : public KorvelTest {
protected:
    void SetUp() override {
        // Korvel, and so the compiler it runs, start in a folder that does not hold the source.
        runFolder = workspace.path("Run Folder");
        CreateDirectoryW(win32::toWide(runFolder).c_str(), nullptr);
        // Must be set before the base SetUp, which starts Korvel in this folder.
        korvelFolder = win32::toWide(runFolder);
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
        const std::string folder = folderOf(workspace.sourcePath());
        CreateDirectoryW(win32::toWide(folder + "\\Editor Stand-in").c_str(), nullptr);
        editor = folder + "\\Editor Stand-in\\editor.exe";
        CopyFileW(besideThisProgram(L"editor.exe").c_str(), win32::toWide(editor).c_str(), FALSE);
        // The compiler script names this file as plain Second.as. It lies in the run folder and
        // not beside the main source, so the link works only if the name is resolved against the
        // folder the compiler ran in.
        secondFile = runFolder + "\\Second.as";
        std::ofstream(win32::toWide(secondFile).c_str()) << "class Second {}\n";
        // Kept as a member because the tests compare the selection's length and the clipboard with
        // this exact line. Korvel is expected to count columns from 1 where the compiler counts
        // from 0, so characters 4-9 become column 5, and characters 2-5 in the second error become
        // column 3.
        firstError = workspace.sourcePath() + ":3: characters 4-9 : parse error Unexpected ;";
        workspace.setCompilerScript("err " + firstError +
                                    "\n"
                                    "err Warning : unused import flash.display\n"
                                    "err Second.as(7): characters 2-5 : type error Unknown variable stage\n"
                                    "exit 1\n");
    }
    // Runs after a failed assertion too, so a file type set by one test does not decide what opens
    // the files of a later one.
    void TearDown() override {
        deleteFileType(typeKey);
        deleteFileType(progIdKey);
    }

    // Compiles and waits for the whole output; the output window's text view.
    HWND compile() {
        // Lets waitForLog count only what has started since this compile.
        workspace.clearLog();
        click(form1, "open7");
        HWND output = korvel->waitForVisibleWindow("frmDOSOutput");
        if (!output) return nullptr;
        // Wide enough that no message line wraps, and all of it on the screen.
        SetWindowPos(output, nullptr, 40, 40, 760, 240, SWP_NOZORDER);
        bringToForeground(output);
        HWND text = findControl(output, "txtOutputs");
        // The end of the last message line marks the output as complete. Each compiler script in
        // this file therefore ends its last message with the word stage; a script that ends
        // otherwise needs another mark here.
        waitUntil([&] { return windowText(text).find("stage\r\n") != std::string::npos; });
        return text;
    }
    // The lines the editor stand-in logged, once there are `count`.
    std::vector<std::string> waitForLog(size_t count) {
        std::vector<std::string> lines;
        // Each poll reads the log afresh and takes out the compiler's own runs, which land in the
        // same log. When the time runs out, the caller gets the lines found so far and its check
        // of the size fails. A count of 0 is met by the first poll, so waitForLog(0) returns the
        // log as it stands.
        waitUntil([&] {
            lines = workspace.loggedCommandLines();
            std::erase_if(lines, isCompilerRun);
            return lines.size() >= count;
        });
        return lines;
    }
    // Right-clicks at `point` and picks an item of the menu by its access key; `screenshot` names a
    // shot of the output window with the menu.
    void chooseFromContextMenu(POINT point, WORD accessKey, const char* screenshot = nullptr) {
        // A fatal assertion needs a function returning void and leaves only this helper when it
        // fails; the calling test goes on to its own next check.
        ASSERT_TRUE(clickAt(point, MouseButton::Right));
        HWND popup = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (popup = shownPopupMenu(korvel->id())) != nullptr; })) << "no context menu";
        if (screenshot) {
            RECT window, menu, both;
            GetWindowRect(korvel->window("frmDOSOutput"), &window);
            GetWindowRect(popup, &menu);
            // The menu is a window of its own and may reach beyond the output window, so the shot
            // covers the smallest rectangle that holds both.
            UnionRect(&both, &window, &menu);
            Sleep(300);  // the menu's first paint
            saveScreenshot(both, screenshot);
        }
        press({accessKey});
        // Keys and clicks that follow would go to the menu while it is still open.
        waitUntil([&] { return shownPopupMenu(korvel->id()) == nullptr; });
    }
    // The text of a message box Korvel shows, for a failure's description.
    std::string shownMessage() const {
        // The tests stream this into their assertions, which evaluate it only on failure. A box
        // that kept the editor from starting is then named in the test's output.
        HWND box = shownMessageBox(korvel->id());
        return box ? "message: " + messageBoxText(box) : "no message";
    }
    std::string editorLine(const std::string& arguments) const { return "\"" + editor + "\" " + arguments; }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
    std::string runFolder;
    std::string editor;
    std::string secondFile;
    std::string firstError;
};

TEST_F(EditorTest, ErrorLinesAreLinksAndADoubleClickOpensTheEditorAtTheLine) {
    // Stored after Korvel has started, so the test passes only if the setting is read later than
    // at startup.
    storeSetting("Settings", "editor", "\"" + editor + "\" -line %l -col %c %f");
    HWND text = compile();
    ASSERT_NE(text, nullptr);
    const std::vector<POINT> links = linkLines(text, "editor-error-links");
    ASSERT_EQ(links.size(), 2u) << "the two error lines, not the warning";

    ASSERT_TRUE(clickAt(links[1], MouseButton::Left, 2));
    const std::vector<std::string> log = waitForLog(1);
    ASSERT_EQ(log.size(), 1u) << shownMessage();
    EXPECT_EQ(log[0], editorLine("-line 7 -col 3 \"" + secondFile + "\""));
}

TEST_F(EditorTest, F4FromTheTopOpensTheFirstErrorAndTheContextMenuOpensAndCopies) {
    storeSetting("Settings", "editor", "\"" + editor + "\" %f:%l:%c");
    HWND text = compile();
    ASSERT_NE(text, nullptr);
    const std::vector<POINT> links = linkLines(text, "editor-before-f4");
    ASSERT_EQ(links.size(), 2u);
    // Puts the caret at the very start, so that F4 has the first error still ahead of it.
    SendMessageW(text, EM_SETSEL, 0, 0);
    press({VK_F4});
    std::vector<std::string> log = waitForLog(1);
    ASSERT_EQ(log.size(), 1u) << shownMessage();
    // Here the file, line and column form one argument, so the quotes are expected around all of
    // it and not around the path alone.
    EXPECT_EQ(log[0], editorLine("\"" + workspace.sourcePath() + ":3:5\""));
    const auto firstLength = static_cast<WORD>(firstError.size());
    // EM_GETSEL packs the start into the low word and the end into the high word. The first error
    // is the first line of the output, so the selection runs from 0 to the length of that line,
    // without its line break.
    EXPECT_EQ(SendMessageW(text, EM_GETSEL, 0, 0), MAKELRESULT(0, firstLength)) << "the first error line selected";

    // Inside the selection the click keeps it for the copy.
    chooseFromContextMenu(links[0], 'C');
    // The copy happens in Korvel's process after the menu has closed, so the clipboard is polled.
    EXPECT_TRUE(waitUntil([&] { return support::clipboardText() == win32::toWide(firstError); }))
        << win32::toUtf8(support::clipboardText());

    chooseFromContextMenu(links[1], 'O', "editor-context-menu");
    // The start by F4 is still in the log as entry 0, so the one from the menu is entry 1.
    log = waitForLog(2);
    ASSERT_EQ(log.size(), 2u) << shownMessage();
    EXPECT_EQ(log[1], editorLine("\"" + secondFile + ":7:3\""));
}

TEST_F(EditorTest, F4InTheOptionsWindowOpensTheFirstErrorAndBringsTheOutputUpAndEnterOpensTheCaretsLine) {
    storeSetting("Settings", "editor", "\"" + editor + "\" %f:%l:%c");
    HWND text = compile();
    ASSERT_NE(text, nullptr);
    const std::vector<POINT> links = linkLines(text, "editor-before-options-f4");
    ASSERT_EQ(links.size(), 2u);
    HWND output = korvel->window("frmDOSOutput");
    bringToForeground(form1);
    // The key press names no window, so the options window has to be in front before F4 is sent.
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == form1; }));
    press({VK_F4});
    std::vector<std::string> log = waitForLog(1);
    ASSERT_EQ(log.size(), 1u) << shownMessage();
    EXPECT_EQ(log[0], editorLine("\"" + workspace.sourcePath() + ":3:5\""));
    EXPECT_TRUE(waitUntil([&] { return GetForegroundWindow() == output; })) << "the output window brought up";
    const auto firstLength = static_cast<WORD>(firstError.size());
    EXPECT_EQ(SendMessageW(text, EM_GETSEL, 0, 0), MAKELRESULT(0, firstLength)) << "the first error line selected";

    // A click puts the caret on the second error line; Enter opens it.
    ASSERT_TRUE(clickAt(links[1], MouseButton::Left));
    press({VK_RETURN});
    log = waitForLog(2);
    ASSERT_EQ(log.size(), 2u) << shownMessage();
    EXPECT_EQ(log[1], editorLine("\"" + secondFile + ":7:3\""));
}

TEST_F(EditorTest, TheEditorCommandLineFromTheDialogIsCheckedAndOutlivesARestart) {
    HWND text = compile();
    ASSERT_NE(text, nullptr);
    RECT area = clientAreaOnScreen(text);
    chooseFromContextMenu({area.left + 20, area.bottom - 10}, 'E');
    HWND dialog = korvel->waitForVisibleWindow("editorDialog");
    ASSERT_NE(dialog, nullptr);
    saveScreenshot(dialog, "editor-command-line-dialog");
    EXPECT_NE(windowText(findControl(dialog, "explanation")).find("%f file, %l line, %c column"), std::string::npos);
    const std::string missing = folderOf(editor) + "\\missing.exe";
    setWindowText(findControl(dialog, "text"), "\"" + missing + "\" %f");
    // Posted and not sent: a sent click would return only after the message box was closed, and it
    // is this test that has to close it.
    PostMessageW(findControl(dialog, "ok"), BM_CLICK, 0, 0);
    HWND box = waitForMessageBox(korvel->id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), "The editor program does not exist: " + missing);
    closeMessageBox(box);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }));
    EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog stays open";

    const std::string pattern = "\"" + editor + "\" /line:%l %f";
    setWindowText(findControl(dialog, "text"), pattern);
    PostMessageW(findControl(dialog, "ok"), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }));
    EXPECT_EQ(listedSettings()["Settings\\editor"], pattern);

    PostMessageW(form1, WM_CLOSE, 0, 0);
    // The first Korvel must have ended before the second starts, because the assignment below
    // creates the new process object before it destroys the old one.
    ASSERT_TRUE(korvel->hasEnded(std::chrono::milliseconds(15000)));
    korvel = std::make_unique<KorvelProcess>(korvelFolder);
    // The old handles belonged to the ended process, so both the main window and the text view are
    // looked up anew.
    form1 = korvel->waitForVisibleWindow("Form1");
    ASSERT_NE(form1, nullptr);
    text = compile();
    ASSERT_NE(text, nullptr);
    SendMessageW(text, EM_SETSEL, 0, 0);
    press({VK_F4});
    const std::vector<std::string> log = waitForLog(1);
    ASSERT_EQ(log.size(), 1u) << shownMessage();
    // The new process was given no setting by the test, so this command line can come only from
    // the pattern stored through the dialog: /line:%l became /line:3.
    EXPECT_EQ(log[0], editorLine("/line:3 \"" + workspace.sourcePath() + "\""));
}

TEST_F(EditorTest, TheOptionsWindowsSystemMenuOpensTheEditorDialogWithTheStoredLine) {
    const std::string pattern = "\"" + editor + "\" %f";
    storeSetting("Settings", "editor", pattern);
    ASSERT_TRUE(bringToForeground(form1));
    // Alt and the space bar open the system menu of the window in front.
    press({VK_SPACE, withAlt});
    HWND popup = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (popup = shownPopupMenu(korvel->id())) != nullptr; })) << "no system menu";
    RECT window, menu, both;
    GetWindowRect(form1, &window);
    GetWindowRect(popup, &menu);
    UnionRect(&both, &window, &menu);
    Sleep(300);  // the menu's first paint
    saveScreenshot(both, "options-system-menu");
    press({'E'});
    HWND dialog = korvel->waitForVisibleWindow("editorDialog");
    ASSERT_NE(dialog, nullptr);
    // The dialog shows the pattern as it was stored, with %f not replaced.
    EXPECT_EQ(windowText(findControl(dialog, "text")), pattern);
    const std::string changed = pattern + " -n%l";
    setWindowText(findControl(dialog, "text"), changed);
    PostMessageW(findControl(dialog, "ok"), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }));
    EXPECT_EQ(listedSettings()["Settings\\editor"], changed);
}

TEST_F(EditorTest, WithoutAnEditorTheFilesEditActionIsUsedAndElseItsOpenAction) {
    setFileType(typeKey, "KorvelTest.ActionScript");
    setFileType(std::wstring(progIdKey) + L"\\shell\\edit\\command", "\"" + editor + "\" /edit \"%1\"");
    setFileType(std::wstring(progIdKey) + L"\\shell\\open\\command", "\"" + editor + "\" /open \"%1\"");
    HWND text = compile();
    ASSERT_NE(text, nullptr);
    const std::vector<POINT> links = linkLines(text, "editor-edit-action");
    ASSERT_EQ(links.size(), 2u);
    ASSERT_TRUE(clickAt(links[0], MouseButton::Left, 2));
    std::vector<std::string> log = waitForLog(1);
    ASSERT_EQ(log.size(), 1u) << shownMessage();
    EXPECT_EQ(log[0], editorLine("/edit \"" + workspace.sourcePath() + "\""));

    // Only the open action is left now. Korvel keeps running, so the second double click also
    // shows that the file type is looked up again for each opening.
    deleteFileType(std::wstring(progIdKey) + L"\\shell\\edit");
    ASSERT_TRUE(clickAt(links[1], MouseButton::Left, 2));
    log = waitForLog(2);
    ASSERT_EQ(log.size(), 2u) << shownMessage();
    EXPECT_EQ(log[1], editorLine("/open \"" + secondFile + "\""));
}

TEST_F(EditorTest, AMissingSourceFileIsReportedOnceAndNothingStarts) {
    storeSetting("Settings", "editor", "\"" + editor + "\" %f");
    // The compiler script still names the file, so its line remains a link although there is
    // nothing left to open.
    DeleteFileW(win32::toWide(secondFile).c_str());
    HWND text = compile();
    ASSERT_NE(text, nullptr);
    const std::vector<POINT> links = linkLines(text, "editor-missing-file");
    ASSERT_EQ(links.size(), 2u);
    ASSERT_TRUE(clickAt(links[1], MouseButton::Left, 2));
    HWND box = waitForMessageBox(korvel->id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), "The file does not exist: " + secondFile);
    EXPECT_TRUE(closeAndSeeNoOther(box, korvel->id(), std::chrono::milliseconds(1500)));
    EXPECT_TRUE(waitForLog(0).empty());
}

TEST_F(EditorTest, WithoutAnEditorAnErrorLineNamingAProgramOrAScriptStartsNothingAndOffersTheEditorSetting) {
    const std::string tools = workspace.path("Tools");
    CreateDirectoryW(win32::toWide(tools).c_str(), nullptr);
    const std::string program = tools + "\\ed.exe";
    CopyFileW(besideThisProgram(L"editor.exe").c_str(), win32::toWide(program).c_str(), FALSE);
    // What the script would start, were it run.
    CopyFileW(besideThisProgram(L"editor.exe").c_str(), win32::toWide(tools + "\\batch-started.exe").c_str(), FALSE);
    const std::string script = workspace.path("mtasc.bat");
    // Binary mode keeps the line end as written; text mode would turn \r\n into \r\r\n.
    std::ofstream(win32::toWide(script).c_str(), std::ios::binary)
        << "@\"" << tools << "\\batch-started.exe\" /from-batch\r\n";
    workspace.setCompilerScript("err " + program + ":1: characters 0-1 : parse error Unexpected MZ\n"
                                "err Warning : unused import flash.display\n"
                                "err " + script + "(2): characters 0-1 : type error Unknown variable stage\n"
                                "exit 1\n");
    // True as soon as one of the two programs is running, false only after the full two seconds,
    // so each EXPECT_FALSE on it takes that long.
    const auto somethingStarted = [] {
        return waitUntil(
            [] { return !processesNamed(L"ed.exe").empty() || !processesNamed(L"batch-started.exe").empty(); },
            std::chrono::milliseconds(2000));
    };
    const auto refusal = [](const std::string& file) {
        return "The file's type has no edit action, and opening it could run it:\r\n" + file +
               "\r\n\r\nSet an editor with \"Editor command line...\" now?";
    };
    HWND text = compile();
    ASSERT_NE(text, nullptr);
    const std::vector<POINT> links = linkLines(text, "editor-program-links");
    ASSERT_EQ(links.size(), 2u);

    SendMessageW(text, EM_SETSEL, 0, 0);
    press({VK_F4});
    HWND box = waitForMessageBox(korvel->id());
    ASSERT_NE(box, nullptr) << "started: " << testing::PrintToString(waitForLog(0));
    saveScreenshot(box, "editor-program-refused");
    EXPECT_EQ(messageBoxText(box), refusal(program));
    EXPECT_FALSE(somethingStarted()) << "the program ran";
    answerMessageBox(box, IDYES);
    HWND dialog = korvel->waitForVisibleWindow("editorDialog");
    ASSERT_NE(dialog, nullptr) << "Yes opens the editor command line dialog";
    // Cancelled so that the editor stays unset; with a stored editor the script in the second half
    // would not meet the same question.
    PostMessageW(findControl(dialog, "cancel"), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }));

    ASSERT_TRUE(clickAt(links[1], MouseButton::Left, 2));
    box = waitForMessageBox(korvel->id());
    ASSERT_NE(box, nullptr) << "started: " << testing::PrintToString(waitForLog(0));
    EXPECT_EQ(messageBoxText(box), refusal(script));
    EXPECT_FALSE(somethingStarted()) << "the script ran";
    answerMessageBox(box, IDNO);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }));
    EXPECT_EQ(korvel->window("editorDialog"), nullptr) << "No leaves the editor unset";
    EXPECT_TRUE(waitForLog(0).empty()) << testing::PrintToString(waitForLog(0));
}

}  // namespace
}  // namespace korvel::e2e
