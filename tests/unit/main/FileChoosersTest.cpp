#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "doubles/TestServices.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

struct BrowseCase {
    const char* button;
    const char* dialog;
    const char* field;
    std::uint32_t flags;
};

void PrintTo(const BrowseCase& browse, std::ostream* out) { *out << browse.button << " fills " << browse.field; }

class BrowseButtonTest : public ::testing::TestWithParam<BrowseCase> {};

TEST_P(BrowseButtonTest, OpensItsDialogAndWritesTheChosenPathWhole) {
    doubles::TestProgram test;
    const BrowseCase& browse = GetParam();
    Control& field = test.form1[browse.field];
    field.setText("before");
    test.form1[browse.button].userClick();  // cancelled: no answer scripted
    EXPECT_EQ(field.text(), "before");
    test.dialogs.nextPath = R"(C:\Program Files\My Tools\ chosen file.exe )";
    test.form1[browse.button].userClick();
    EXPECT_EQ(field.text(), R"(C:\Program Files\My Tools\ chosen file.exe )");
    ASSERT_EQ(test.dialogs.requests.size(), 2u);
    EXPECT_EQ(test.dialogs.requests[0].dialog, browse.dialog);
    EXPECT_EQ(test.dialogs.requests[1].flags, browse.flags);
    EXPECT_TRUE(test.messages.shown.empty());
}

constexpr std::uint32_t openFlags = 0x800;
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

TEST(BrowseButtonTest, AChosenPathReChecksTheInputs) {
    doubles::TestProgram test;
    EXPECT_EQ(test.program.module1.inputState, 1);
    test.dialogs.nextPath = R"(C:\mtasc\mtasc.exe)";
    test.form1["mtascFind"].userClick();
    EXPECT_EQ(test.program.module1.inputState, 2);
}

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
    EXPECT_EQ(field.drop(DropData{drop.files}), 0) << "never an effect";
    if (drop.message) {
        EXPECT_EQ(test.messages.shown, (std::vector<support::ShownMessage>{{drop.message, platform::MessageIcon::None}}));
        EXPECT_EQ(field.text(), "before");
    } else {
        EXPECT_TRUE(test.messages.shown.empty());
        EXPECT_EQ(field.text(), drop.files && !drop.files->empty() ? drop.files->front() : "before");
    }
}

using Files = std::vector<std::string>;
constexpr const char* swfRefused = "Drop SWF file with the extension '*.swf' on this field.";
constexpr const char* sourceRefused = "Drop ActionScript source file with the extension '.as' on this field.";
constexpr const char* playerRefused = "Drop a FlashPlayer file with the extension 'SAFlashPlayer.exe' on this field.";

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
    EXPECT_EQ(test.form1["textPath2"].foreColour(), black);
    test.form1["Text1"].drop(DropData{Files{R"(C:\mtasc\mtasc.exe)"}});
    test.form1["textAs"].drop(DropData{Files{R"(C:\work\Main.as)"}});
    EXPECT_EQ(test.program.module1.inputState, 3);
}

}  // namespace
}  // namespace korvel::ui
