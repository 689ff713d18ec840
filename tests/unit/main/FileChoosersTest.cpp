/*
 * Checks how paths get into the main form's fields: through the browse buttons, by dropping files,
 * and by the new SWF name that follows from a chosen source. Scripted dialogs hand out one answer
 * each and log what they were asked, while KnownFiles decides which folders exist. Tests act on a
 * control, then compare the field's text, the logged dialog requests, the messages and, where
 * inputs are checked again, module1.inputState. That state reads 1 at the start, 2 once the
 * compiler is chosen, 3 when the source is there too but the new SWF field holds only "x", and 0
 * when all three fit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "doubles/TestServices.h"
#include "ui/main/Form1Dialogs.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

struct BrowseCase {
    const char* button;
    const char* dialog;
    const char* field;
    std::uint32_t flags;
};

// This case has no description of its own, so the button and the field together tell the cases
// apart.
void PrintTo(const BrowseCase& browse, std::ostream* out) { *out << browse.button << " fills " << browse.field; }

class BrowseButtonTest : public ::testing::TestWithParam<BrowseCase> {};

TEST_P(BrowseButtonTest, OpensItsDialogAndWritesTheChosenPathWhole) {
    doubles::TestProgram test;
    const BrowseCase& browse = GetParam();
    Control& field = test.form1[browse.field];
    field.setText("before");
    test.form1[browse.button].userClick();  // cancelled: no answer scripted
    EXPECT_EQ(field.text(), "before");
    // The blanks inside and at the end of this path show that the field takes the dialog's answer
    // unchanged, without trimming or cutting at a blank. The dialog gives the answer once and then
    // goes back to cancelling.
    test.dialogs.nextPath = R"(C:\Program Files\My Tools\ chosen file.exe )";
    test.form1[browse.button].userClick();
    EXPECT_EQ(field.text(), R"(C:\Program Files\My Tools\ chosen file.exe )");
    // A cancelled dialog is logged as well, so two clicks make two requests; the first is used to
    // check the dialog's name and the second its flags.
    ASSERT_EQ(test.dialogs.requests.size(), 2u);
    EXPECT_EQ(test.dialogs.requests[0].dialog, browse.dialog);
    EXPECT_EQ(test.dialogs.requests[1].flags, browse.flags);
    EXPECT_TRUE(test.messages.shown.empty());
}

TEST_P(BrowseButtonTest, OpensAtTheFolderItsFieldPointsAtWithTheFileNamed) {
    doubles::TestProgram test;
    const BrowseCase& browse = GetParam();
    // Just this one folder exists for the test. The second path names a folder that is not in the
    // set, which must send the dialog back to its designed start.
    test.files.folders = {R"(C:\work\my src)"};
    test.form1[browse.field].setText(R"(C:\work\my src\file.ext)");
    test.form1[browse.button].userClick();
    test.form1[browse.field].setText(R"(C:\work\gone\file.ext)");
    test.form1[browse.button].userClick();
    ASSERT_EQ(test.dialogs.requests.size(), 2u);
    EXPECT_EQ(test.dialogs.requests[0].initialFolder, R"(C:\work\my src)");
    EXPECT_EQ(test.dialogs.requests[0].fileName, "file.ext");
    const std::vector<CommonDialog>& dialogs = form1Dialogs();
    // The fallback folder is looked up in the dialog's own design, so the same expectation works
    // for each button although their designs may differ.
    const auto design = std::find_if(dialogs.begin(), dialogs.end(),
                                     [&](const CommonDialog& dialog) { return dialog.name == browse.dialog; });
    EXPECT_EQ(test.dialogs.requests[1].initialFolder, design->initialFolder) << "a folder that does not exist";
    EXPECT_EQ(test.dialogs.requests[1].fileName, "");
}

constexpr std::uint32_t openFlags = 0x800;
// Differs from openFlags by the bit 0x2 and is expected from one button only, swfSave.
constexpr std::uint32_t saveFlags = 0x802;

INSTANTIATE_TEST_SUITE_P(EveryBrowseButton, BrowseButtonTest,
                         ::testing::Values(BrowseCase{"mtascFind", "cdlMtasc", "Text1", openFlags},
                                           BrowseCase{"asFind", "cdlAs", "textAs", openFlags},
                                           BrowseCase{"swfSave", "cdlSwfSave", "textSwfSave", saveFlags},
                                           BrowseCase{"swfFind", "cdlSwfFind", "textSwfFind", openFlags},
                                           BrowseCase{"noCompileFind", "cdlNoCompileFind", "textNoCompile", openFlags},
                                           BrowseCase{"player6Find", "cdlPlayer6", "textPlayer6", openFlags},
                                           BrowseCase{"player7Find", "cdlPlayer7", "textPlayer7", openFlags},
                                           BrowseCase{"player8Find", "cdlPlayer8", "textPlayer8", openFlags},
                                           BrowseCase{"exclude", "cdlExclude", "textExclude", openFlags}),
                         test_support::NameFromDescription{});

// The folder and file name are what the dialog should be opened with; the test also checks that
// the field's text itself is not tidied up.
struct StartCase {
    const char* description;
    const char* text;  // the source field's
    const char* folder;
    const char* fileName;
};

void PrintTo(const StartCase& start, std::ostream* out) { *out << start.description; }

class ChooserStartTest : public ::testing::TestWithParam<StartCase> {};

// The source's dialog is designed to open at c:\ when the field points nowhere.
TEST_P(ChooserStartTest, OpensAtTheFieldsFolderWhenItExists) {
    doubles::TestProgram test;
    // Folders are matched as exact text. Hence the same folder is listed with backslashes and with
    // forward slashes, the root is listed with its backslash, and the others are listed without
    // one at the end.
    test.files.folders = {R"(C:\work\src)", R"(C:\)", "C:/work/src", R"(\\server\share)"};
    // Known as a file only, so a path that uses Main.as as a folder finds no such folder and falls
    // back to the design.
    test.files.existing = {R"(C:\work\src\Main.as)"};
    test.form1["textAs"].setText(GetParam().text);
    test.form1["asFind"].userClick();
    ASSERT_EQ(test.dialogs.requests.size(), 1u);
    EXPECT_EQ(test.dialogs.requests[0].initialFolder, GetParam().folder);
    EXPECT_EQ(test.dialogs.requests[0].fileName, GetParam().fileName);
    EXPECT_EQ(test.form1["textAs"].text(), GetParam().text) << "the field keeps what was typed";
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ChooserStartTest,
    ::testing::Values(
        StartCase{"a file in an existing folder", R"(C:\work\src\Main.as)", R"(C:\work\src)", "Main.as"},
        StartCase{"a file yet to be made there", R"(C:\work\src\New.as)", R"(C:\work\src)", "New.as"},
        StartCase{"quotes and blanks around are stripped", R"(  " C:\work\src\Main.as"	)", R"(C:\work\src)",
                  "Main.as"},
        StartCase{"a quote at one end only stays", R"("C:\work\src\Main.as)", R"(c:\)", ""},
        StartCase{"a folder that does not exist", R"(C:\work\gone\Main.as)", R"(c:\)", ""},
        StartCase{"a file taken for a folder", R"(C:\work\src\Main.as\Main.as)", R"(c:\)", ""},
        StartCase{"a name without a folder", "Main.as", R"(c:\)", ""},
        StartCase{"an empty field", "", R"(c:\)", ""},
        StartCase{"blanks only", "   ", R"(c:\)", ""},
        StartCase{"a file at the root keeps the root's backslash", R"(C:\Main.as)", R"(C:\)", "Main.as"},
        StartCase{"a folder ending in a backslash names no file", R"(C:\work\src\)", R"(C:\work\src)", ""},
        StartCase{"forward slashes", "C:/work/src/Main.as", "C:/work/src", "Main.as"},
        StartCase{"a network share", R"(\\server\share\Main.as)", R"(\\server\share)", "Main.as"}),
    test_support::NameFromDescription{});

// The state is read before and after one browse, so the change from 1 to 2 can come only from the
// path that the dialog filled in.
TEST(BrowseButtonTest, AChosenPathReChecksTheInputs) {
    doubles::TestProgram test;
    EXPECT_EQ(test.program.module1.inputState, 1);
    test.dialogs.nextPath = R"(C:\mtasc\mtasc.exe)";
    test.form1["mtascFind"].userClick();
    EXPECT_EQ(test.program.module1.inputState, 2);
}

// In `files`, no value means that something other than files was dropped, such as text, while an
// empty list is a file drop without a path. The two are kept apart because a field can ignore the
// first and refuse the second.
struct DropCase {
    const char* description;
    const char* field;
    std::optional<std::vector<std::string>> files;
    const char* message;  // null: taken, or ignored when no path came
};

void PrintTo(const DropCase& drop, std::ostream* out) { *out << drop.description; }

class FieldDropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(FieldDropTest, TakesTheFirstPathWhenItsEndingFitsAndOtherwiseSaysWhy) {
    doubles::TestProgram test;
    const DropCase& drop = GetParam();
    Control& field = test.form1[drop.field];
    field.setText("before");
    // The returned effect is 0 whether the drop is taken, refused or ignored.
    EXPECT_EQ(field.drop(DropData{drop.files}), 0) << "never an effect";
    if (drop.message) {
        // Compares the whole list, so a refusal must show exactly one message, with no icon, and
        // leave the field alone.
        EXPECT_EQ(test.messages.shown, (std::vector<support::ShownMessage>{{drop.message, platform::MessageIcon::None}}));
        EXPECT_EQ(field.text(), "before");
    } else {
        EXPECT_TRUE(test.messages.shown.empty());
        // Without a message the field holds the first path when there is one; otherwise the drop
        // was ignored and the old text stays.
        EXPECT_EQ(field.text(), drop.files && !drop.files->empty() ? drop.files->front() : "before");
    }
}

using Files = std::vector<std::string>;
// Message texts are compared character by character, so a change of wording in the program has to
// be repeated here.
constexpr const char* swfRefused = "Drop SWF file with the extension '*.swf' on this field.";
constexpr const char* sourceRefused = "Drop ActionScript source file with the extension '.as' on this field.";
constexpr const char* playerRefused = "Drop a FlashPlayer file with the extension 'SAFlashPlayer.exe' on this field.";

// Endings are compared with their case and against the end of the whole path: oldmtasc.exe passes
// because it ends in mtasc.exe, while MTASC.EXE does not. The path a.exe has 5 characters against
// the 17 of SAFlashPlayer.exe, so the comparison must cope with a path shorter than the ending.
// Dropped text draws a message from textNoCompile but is ignored by the exclude and class path
// fields.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FieldDropTest,
    ::testing::Values(
        DropCase{"compiler takes any name ending in mtasc.exe", "Text1", Files{R"(C:\tools\oldmtasc.exe)"}, nullptr},
        DropCase{"compiler refuses MTASC.EXE", "Text1", Files{R"(C:\tools\MTASC.EXE)"},
                 "Drop MTASC compiler file with file name 'mtasc.exe' on this field."},
        DropCase{"source takes the first of several", "textAs", Files{R"(C:\src\a.as)", R"(C:\src\b.txt)"}, nullptr},
        DropCase{"source judges only the first of several", "textAs", Files{R"(C:\readme.txt)", R"(C:\b.as)"},
                 sourceRefused},
        DropCase{"source refuses a SWF file", "textAs", Files{R"(C:\x.swf)"}, sourceRefused},
        DropCase{"existing SWF refuses capitals", "textSwfFind", Files{R"(C:\Movies\clip.SWF)"}, swfRefused},
        DropCase{"existing SWF takes swf", "textSwfFind", Files{R"(C:\Movies\clip.swf)"}, nullptr},
        DropCase{"open only SWF refuses text", "textNoCompile", std::nullopt,
                 "This field  expects a SWF file with the extension *.swf"},
        DropCase{"player 6 takes any exe", "textPlayer6", Files{R"(C:\Flash\FlashPlayer.exe)"}, nullptr},
        DropCase{"player 6 refuses a SWF file", "textPlayer6", Files{R"(C:\Flash\a.swf)"},
                 "Drop a FlashPlayer file with the extension '*.exe' on this field."},
        DropCase{"player 7 refuses another exe", "textPlayer7", Files{R"(C:\Flash\FlashPlayer.exe)"}, playerRefused},
        DropCase{"player 8 refuses another exe", "textPlayer8", Files{R"(C:\Flash\FlashPlayer.exe)"}, playerRefused},
        DropCase{"player 8 takes SAFlashPlayer", "textPlayer8", Files{R"(C:\Flash\SAFlashPlayer.exe)"}, nullptr},
        DropCase{"a path shorter than the ending is refused", "textPlayer7", Files{"a.exe"}, playerRefused},
        DropCase{"an empty file list is refused", "textAs", Files{}, sourceRefused},
        DropCase{"exclude takes any file", "textExclude", Files{R"(C:\work\list.txt)"}, nullptr},
        DropCase{"exclude ignores text", "textExclude", std::nullopt, nullptr},
        DropCase{"class path takes a folder", "textPath2", Files{R"(C:\work\classes)"}, nullptr},
        DropCase{"class path ignores text", "textPath3", std::nullopt, nullptr}),
    test_support::NameFromDescription{});

TEST(FieldDropTest, ADroppedClassPathTurnsBlackAndADroppedSourceReChecksTheInputs) {
    doubles::TestProgram test;
    test.form1["textPath2"].drop(DropData{Files{R"(C:\work\classes)"}});
    // Class path fields start grey, so black shows that a drop counts as a change just as typing
    // does.
    EXPECT_EQ(test.form1["textPath2"].foreColour(), black);
    test.form1["textSwfSave"].setText("x");  // filled: the source names no SWF
    test.form1["Text1"].drop(DropData{Files{R"(C:\mtasc\mtasc.exe)"}});
    test.form1["textAs"].drop(DropData{Files{R"(C:\work\Main.as)"}});
    // Compiler and source are both in place by now, but the target still holds "x", since a filled
    // target is not renamed after the source. That gives 3 rather than 0.
    EXPECT_EQ(test.program.module1.inputState, 3);
}

// The target is the new SWF field, given before and after the source arrives.
struct TargetCase {
    const char* description;
    const char* source;      // chosen or dropped
    const char* targetBefore;
    const char* targetAfter;
};

void PrintTo(const TargetCase& target, std::ostream* out) { *out << target.description; }

class SwfTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SwfTargetTest, AChosenOrDroppedSourceNamesAnEmptyNewSwfAfterItself) {
    const TargetCase& target = GetParam();
    // Both ways of naming a source must give the same target. A new program each time keeps the
    // first way's result from filling the target for the second.
    for (const bool dropped : {false, true}) {
        doubles::TestProgram test;
        test.form1["textSwfSave"].setText(target.targetBefore);
        if (dropped) {
            test.form1["textAs"].drop(DropData{Files{target.source}});
        } else {
            test.dialogs.nextPath = target.source;
            test.form1["asFind"].userClick();
        }
        EXPECT_EQ(test.form1["textAs"].text(), target.source) << (dropped ? "dropped" : "chosen");
        EXPECT_EQ(test.form1["textSwfSave"].text(), target.targetAfter) << (dropped ? "dropped" : "chosen");
    }
}

// A target with any text other than blanks is kept, even a plain "x". Otherwise the part after the
// last dot of the name is replaced: app.main.as becomes app.main.swf, and the dot in the folder
// my.work is left alone.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SwfTargetTest,
    ::testing::Values(
        TargetCase{"an empty target takes the source's folder and name", R"(C:\work\src\Main.as)", "",
                   R"(C:\work\src\Main.swf)"},
        TargetCase{"a filled target stays", R"(C:\work\src\Main.as)", R"(D:\out\game.swf)", R"(D:\out\game.swf)"},
        TargetCase{"a target that is not a SWF stays too", R"(C:\work\src\Main.as)", "x", "x"},
        TargetCase{"a target of blanks counts as empty", R"(C:\work\src\Main.as)", "  ", R"(C:\work\src\Main.swf)"},
        TargetCase{"only the last dot of the name goes", R"(C:\my.work\app.main.as)", "",
                   R"(C:\my.work\app.main.swf)"},
        TargetCase{"a blank in the folder and the name", R"(C:\My Work\Big Game.as)", "", R"(C:\My Work\Big Game.swf)"},
        TargetCase{"a source beyond ASCII", "C:\\Übungen\\Straße 1.as", "", "C:\\Übungen\\Straße 1.swf"}),
    test_support::NameFromDescription{});

TEST(SwfTargetTest, AChosenNameWithoutExtensionGetsOneAndOnlyAChoiceCounts) {
    doubles::TestProgram test;
    // The only dot is in the folder name, so it must not be taken for the start of an extension;
    // .swf is added to Main instead of replacing .src\Main.
    test.dialogs.nextPath = R"(C:\work\my.src\Main)";
    test.form1["asFind"].userClick();
    EXPECT_EQ(test.form1["textSwfSave"].text(), R"(C:\work\my.src\Main.swf)");

    // A second program is needed because the first already has its target filled, which would hide
    // a wrong rename.
    doubles::TestProgram typed;
    // Typing leaves a usable source in the field, so the steps that follow could name a target if
    // the rule looked at the field's text instead of at a successful choice or drop.
    typed.form1["textAs"].userSetText(R"(C:\work\src\Main.as)");
    typed.form1["asFind"].userClick();  // cancelled
    typed.form1["textAs"].drop(DropData{Files{R"(C:\work\readme.txt)"}});  // refused
    typed.form1["textSwfFind"].drop(DropData{Files{R"(C:\work\src\clip.swf)"}});  // another field
    EXPECT_EQ(typed.form1["textSwfSave"].text(), "") << "typing, a cancel, a refusal or another field name nothing";
}

TEST(SwfTargetTest, TheNamedTargetIsCheckedWithTheSource) {
    doubles::TestProgram test;
    test.form1["Text1"].drop(DropData{Files{R"(C:\mtasc\mtasc.exe)"}});
    // The target has to be filled before the inputs are checked. The drop first names
    // C:\work\Main.swf, and the check then finds compiler, source and target; checked the other
    // way round, the state would still reflect an empty target.
    test.form1["textAs"].drop(DropData{Files{R"(C:\work\Main.as)"}});
    EXPECT_EQ(test.program.module1.inputState, 0) << "compiler, source and the new SWF look right";
}

}  // namespace
}  // namespace korvel::ui
