/*
 * Drops files or text on the path fields of the main window and checks what each field takes,
 * refuses with a message or ignores. A table tells on which tab a field lies and what enables it,
 * so one test body serves all the cases. It prepares the field, runs the drag on a second thread,
 * deals with an expected message and reads the field after the drag has ended. A second, smaller
 * test checks that a dropped source file also fills in the name of the new SWF, but only if that
 * is still empty.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <iterator>

#include "harness/CursorPlacement.h"
#include "harness/DragEnd.h"
#include "harness/Harness.h"
#include "harness/KorvelTest.h"
#include "harness/OleDrag.h"
#include "harness/TabPages.h"
#include "harness/Workspace.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

// Where a drop target lives and what makes it usable: a drop needs it visible and enabled.
struct TargetPlace {
    const char* field;
    // Zero-based index of the tab page, handed to showTabPage before the drop.
    int tab;
    const char* enabler;  // clicked first; null: enabled from the start
};

constexpr TargetPlace targetPlaces[] = {
    {"Text1", 0, nullptr},
    {"textAs", 0, nullptr},
    {"textSwfFind", 0, "Option1"},
    {"textNoCompile", 3, nullptr},
    {"textPlayer6", 3, nullptr},
    {"textPlayer7", 3, nullptr},
    {"textPlayer8", 3, nullptr},
    {"textExclude", 1, "checkExclude"},
    {"textPath1", 1, "CheckPath"},
    {"textPath2", 1, "CheckPath"},
    {"textPath3", 1, "CheckPath"},
};

// The field must have a row in targetPlaces, as the result of the search is dereferenced directly.
// A new field in the cases below therefore needs a row there first. The comparison is by content,
// since one side is a std::string.
const TargetPlace& placeOf(const std::string& field) {
    return *std::find_if(std::begin(targetPlaces), std::end(targetPlaces),
                         [&](const TargetPlace& place) { return place.field == field; });
}

// Stands in the field before each drop. Cases that expect a refusal name it as the text afterwards
// too, so a field that was emptied would also fail.
constexpr const char* before = "before";

struct DropCase {
    const char* description;
    const char* field;
    bool asText;  // a text selection instead of a file list
    // Only the first entry is used for a text selection, so a text case needs at least one; a file
    // list may be empty.
    std::vector<std::string> dropped;
    const char* fieldAfter;
    // Null does not mean that the drop was accepted: the exclude and class path fields ignore text
    // without a word, and fieldAfter tells the two apart.
    const char* message = nullptr;  // none shown
};

// gtest finds this overload through the type of its argument and shows the description in place of
// the raw bytes of the struct.
void PrintTo(const DropCase& drop, std::ostream* out) { *out << drop.description; }

class FieldDropTest : public KorvelTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(FieldDropTest, TakesTheFirstPathWhenItsEndingFitsAndOtherwiseSaysWhy) {
    const DropCase& drop = GetParam();
    const TargetPlace& place = placeOf(drop.field);
    ASSERT_TRUE(showTabPage(form1, place.tab));
    HWND field = findControl(form1, drop.field);
    if (place.enabler) {
        click(form1, place.enabler);
        // The click is handled in Korvel's process, so the field may take a moment to become
        // enabled, and a disabled one takes no drop.
        ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(field) != FALSE; }));
    }
    setWindowText(field, before);
    // The drag begins on the field: a long movement onto it may end short of it under Wine.
    ASSERT_TRUE(placeCursorOn(field));
    const DragData data = drop.asText ? textSelection(drop.dropped.front()) : fileList(drop.dropped);
    // This thread has to answer the message while the drag runs. The lambda uses data and field by
    // reference; the future is declared after them and its destructor waits for the thread, so
    // they stay alive if an ASSERT leaves the test early.
    std::future<DropOutcome> dragged = std::async(std::launch::async, [&] { return dragAndDrop(data, field); });

    if (drop.message) {
        HWND box = waitForMessageBox(korvel->id());
        ASSERT_NE(box, nullptr) << "no message";
        // Checked while the message is still open: a drop that returned only after the answer
        // would not be ready here.
        EXPECT_EQ(dragged.wait_for(std::chrono::seconds(5)), std::future_status::ready)
            << "the file manager must not wait for the message to be answered";
        EXPECT_EQ(messageBoxText(box), drop.message);
        EXPECT_EQ(windowText(box), "Korvel");
        saveScreenshot(box, "field-drop-" + test_support::testNameOf(drop.description));
        closeMessageBox(box);
    }
    const DropOutcome outcome = waitForDragEnd(dragged, korvel->id());
    EXPECT_EQ(outcome.result, DRAGDROP_S_DROP);
    // A source that offered a move could delete its files if the target reported one, so the drop
    // must count as done but without effect.
    EXPECT_EQ(outcome.effect, static_cast<DWORD>(DROPEFFECT_NONE)) << "the source must keep what it dragged";
    EXPECT_EQ(windowText(field), drop.fieldAfter);
}

using Files = std::vector<std::string>;
// Names for the two values of asText, so that the rows below can be read without counting
// arguments.
constexpr bool files = false;
constexpr bool text = true;
constexpr const char* compilerRefused = "Drop MTASC compiler file with file name 'mtasc.exe' on this field.";
constexpr const char* sourceRefused = "Drop ActionScript source file with the extension '.as' on this field.";
constexpr const char* swfRefused = "Drop SWF file with the extension '*.swf' on this field.";
// The two blanks in a row belong to the expected text, which is compared as a whole.
constexpr const char* openOnlyRefused = "This field  expects a SWF file with the extension *.swf";
constexpr const char* player6Refused = "Drop a FlashPlayer file with the extension '*.exe' on this field.";
constexpr const char* playerRefused = "Drop a FlashPlayer file with the extension 'SAFlashPlayer.exe' on this field.";

// The endings are compared by case and as plain text: oldmtasc.exe passes because it ends in
// mtasc.exe, while MTASC.EXE and clip.SWF are refused. With several files the first alone decides,
// so readme.txt before b.as is refused and a.as before b.txt is taken. Refused text cases mostly
// carry a path that the field would take as a file, which leaves the kind of data as the only
// reason.
INSTANTIATE_TEST_SUITE_P(
    EveryDropTarget, FieldDropTest,
    ::testing::Values(
        DropCase{"compiler takes any name ending in mtasc.exe", "Text1", files, {R"(C:\tools\oldmtasc.exe)"},
                 R"(C:\tools\oldmtasc.exe)"},
        DropCase{"compiler refuses MTASC.EXE", "Text1", files, {R"(C:\tools\MTASC.EXE)"}, before, compilerRefused},
        DropCase{"compiler refuses text", "Text1", text, {R"(C:\tools\mtasc.exe)"}, before, compilerRefused},
        DropCase{"source takes the first of several", "textAs", files, {R"(C:\src\a.as)", R"(C:\src\b.txt)"},
                 R"(C:\src\a.as)"},
        DropCase{"source judges only the first of several", "textAs", files, {R"(C:\readme.txt)", R"(C:\b.as)"},
                 before, sourceRefused},
        DropCase{"source takes a path beyond ASCII whole", "textAs", files, {"C:\\Übungen\\Straße 1.as"},
                 "C:\\Übungen\\Straße 1.as"},
        DropCase{"an empty file list is refused", "textAs", files, {}, before, sourceRefused},
        DropCase{"existing SWF refuses capitals", "textSwfFind", files, {R"(C:\Movies\clip.SWF)"}, before,
                 swfRefused},
        DropCase{"existing SWF takes swf", "textSwfFind", files, {R"(C:\Movies\clip.swf)"}, R"(C:\Movies\clip.swf)"},
        DropCase{"open only SWF takes swf", "textNoCompile", files, {R"(C:\Movies\intro.swf)"},
                 R"(C:\Movies\intro.swf)"},
        DropCase{"open only SWF refuses text", "textNoCompile", text, {R"(C:\Movies\intro.swf)"}, before,
                 openOnlyRefused},
        DropCase{"player 6 takes any exe", "textPlayer6", files, {R"(C:\Flash\FlashPlayer.exe)"},
                 R"(C:\Flash\FlashPlayer.exe)"},
        DropCase{"player 6 refuses a SWF file", "textPlayer6", files, {R"(C:\Flash\a.swf)"}, before, player6Refused},
        DropCase{"player 7 takes SAFlashPlayer", "textPlayer7", files, {R"(C:\Flash 7\SAFlashPlayer.exe)"},
                 R"(C:\Flash 7\SAFlashPlayer.exe)"},
        DropCase{"player 7 refuses another exe", "textPlayer7", files, {R"(C:\Flash\FlashPlayer.exe)"}, before,
                 playerRefused},
        DropCase{"player 8 takes SAFlashPlayer", "textPlayer8", files, {R"(C:\Flash\SAFlashPlayer.exe)"},
                 R"(C:\Flash\SAFlashPlayer.exe)"},
        DropCase{"player 8 refuses text", "textPlayer8", text, {R"(C:\Flash\SAFlashPlayer.exe)"}, before,
                 playerRefused},
        DropCase{"exclude takes any file", "textExclude", files, {R"(C:\work\list.txt)"}, R"(C:\work\list.txt)"},
        DropCase{"exclude ignores text", "textExclude", text, {R"(C:\work\list.txt)"}, before},
        DropCase{"class path 1 takes a folder", "textPath1", files, {R"(C:\work\classes)"}, R"(C:\work\classes)"},
        DropCase{"class path 2 takes the first folder", "textPath2", files,
                 {R"(C:\work\my classes)", R"(C:\work\more)"}, R"(C:\work\my classes)"},
        DropCase{"class path 3 ignores text", "textPath3", text, {R"(C:\work\classes)"}, before}),
    test_support::NameFromDescription{});

// The text of the field for the new SWF before and after a source file is dropped on the field
// above it; the dropped file is the same in both cases.
struct TargetCase {
    const char* description;
    const char* targetBefore;
    const char* targetAfter;
};

void PrintTo(const TargetCase& target, std::ostream* out) { *out << target.description; }

class SwfTargetDropTest : public KorvelTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(SwfTargetDropTest, ADroppedSourceNamesAnEmptyNewSwfAfterItself) {
    HWND source = findControl(form1, "textAs");
    HWND target = findControl(form1, "textSwfSave");
    setWindowText(target, GetParam().targetBefore);
    ASSERT_TRUE(placeCursorOn(source));
    std::future<DropOutcome> dragged = std::async(
        std::launch::async, [&] { return dragAndDrop(fileList({R"(C:\work\My Game\Main.as)"}), source); });
    // Both fields are read only after the drag has ended, when the drop has been handled.
    EXPECT_EQ(waitForDragEnd(dragged, korvel->id()).result, DRAGDROP_S_DROP);
    EXPECT_EQ(windowText(source), R"(C:\work\My Game\Main.as)");
    EXPECT_EQ(windowText(target), GetParam().targetAfter);
}

// The empty target takes the folder and name of the source with another ending: Main.as becomes
// Main.swf beside it. The filled one names another drive, folder and file, so any overwriting
// would show.
INSTANTIATE_TEST_SUITE_P(EmptyAndFilled, SwfTargetDropTest,
                         ::testing::Values(TargetCase{"an empty target is named", "", R"(C:\work\My Game\Main.swf)"},
                                           TargetCase{"a filled target stays", R"(D:\out\game.swf)",
                                                      R"(D:\out\game.swf)"}),
                         test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
