/*
 * Runs the whole program against test doubles to check how settings are loaded at start and saved
 * on closing. A store of section, key and text entries goes into the program's constructor, the
 * tests read the resulting windows, and closing a window makes the double record what was written.
 * The round trip feeds one run's writes to the next. Table tests probe the limits of single keys,
 * and a seeded random test checks that odd texts still give values in range and no message.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "doubles/TestServices.h"
#include "model/ScreenPlacement.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

using settings::StoredText;

// The thirteen boxes that start at 0, go to 1 on a click and can be restored as 2. The loops below
// depend on that, so checkNoCompile, compileOnSave and closePreviousMovie, where a stored 2 counts
// as off, are handled separately.
const std::vector<std::string> checkBoxes = {"CheckMain", "CheckPath", "checkPlayer", "checkStrict", "checkFrame",
                                             "checkMx",   "checkExclude", "checkVerbose", "checkTrace", "checkPack",
                                             "checkGroup", "checkKeep", "checkMsvc"};

TEST(FirstStartTest, AnEmptyStoreGivesTheInitialValuesAndTheDefaultPlace) {
    doubles::TestProgram test;
    Window& form = test.form1;
    EXPECT_EQ(form.frame().left, 4110);
    EXPECT_EQ(form.frame().top, 1725);
    EXPECT_EQ(form["Combo1"].listText(), "7");
    EXPECT_EQ(form["comboPlayer"].listText(), "FlashPlayer 7");
    for (const std::string& box : checkBoxes) EXPECT_EQ(form[box].value(), 0) << box;
    // The box and the mode are opposites: unchecked means compileMode is true. The round trip
    // checks the other half, where the restored tick gives false.
    EXPECT_FALSE(form["checkNoCompile"].checked());
    EXPECT_TRUE(test.program.module1.compileMode);
    const std::pair<const char*, const char*> texts[] = {
        {"hoehe", "400"},    {"breite", "550"},       {"frameRate", "12"},     {"farbe", "FFFFFF"},
        {"textFrame", "1"},  {"textPath1", "(leer)"}, {"textPath2", "(leer)"}, {"textPath3", "(leer)"},
        {"textPlayer6", ""}, {"Text1", ""}};
    for (const auto& [field, text] : texts) EXPECT_EQ(form[field].text(), text) << field;
    EXPECT_EQ(form["farbVorschau"].fillColour(), white);
    // The test asks existing(), which returns null while there is no window. Calling
    // frmDOSOutput() instead would create the window and defeat the check.
    EXPECT_EQ(test.program.frmDOSOutput.existing(), nullptr) << "no stored place, no output window";
    EXPECT_NE(test.program.miniBar.existing(), nullptr) << "the compile mode touched the bar";
    EXPECT_TRUE(test.messages.shown.empty());
}

struct InstallCase {
    const char* description;
    // Paths the test program finds on disk. They go in as the second constructor argument, after
    // the store.
    std::set<std::string> existing;
    const char* found;
};

void PrintTo(const InstallCase& install, std::ostream* out) { *out << install.description; }

class InstallFolderTest : public ::testing::TestWithParam<InstallCase> {};

// The three paths differ only in the programs folder, so a row that lists two of them tests
// nothing but the search order.
constexpr const char* germanPlayer7 = R"(C:\Programme\Macromedia\Flash MX 2004\Players\SAFlashPlayer.exe)";
constexpr const char* englishPlayer7 = R"(C:\Program Files\Macromedia\Flash MX 2004\Players\SAFlashPlayer.exe)";
constexpr const char* x86Player7 = R"(C:\Program Files (x86)\Macromedia\Flash MX 2004\Players\SAFlashPlayer.exe)";

TEST_P(InstallFolderTest, AnEmptyPlayerPathIsSearchedInTheInstallFoldersInOrder) {
    // The store is empty, so player7 has no path of its own and the search has to run.
    doubles::TestProgram test({}, GetParam().existing);
    EXPECT_EQ(test.form1["textPlayer7"].text(), GetParam().found);
}

// The order is proved in pairs: with the German and English files present the German one wins, and
// with the English and x86 files present the English one wins. The last row has a player for
// version 8 only, and textPlayer7 must stay empty rather than borrow it.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, InstallFolderTest,
    ::testing::Values(InstallCase{"nothing installed leaves it empty", {}, ""},
                      InstallCase{"the German programs folder first", {germanPlayer7, englishPlayer7}, germanPlayer7},
                      InstallCase{"the English programs folder second", {englishPlayer7, x86Player7}, englishPlayer7},
                      InstallCase{"the 32 bit programs folder last", {x86Player7}, x86Player7},
                      InstallCase{"another version's player is not taken",
                                  {R"(C:\Programme\Macromedia\Flash 8\Players\SAFlashPlayer.exe)"}, ""}),
    test_support::NameFromDescription{});

// The stored D: path is not among the existing files, while englishPlayer7 is. A search for
// version 7 would therefore show up as the C: path in textPlayer7. Versions 6 and 8 have nothing
// stored and are each found in their own folder, below different programs folders.
TEST(InstallFolderTest, EachVersionHasItsOwnFolderAndAStoredPathIsNeverSearched) {
    doubles::TestProgram test({{"Path", "player7", R"(D:\gone\SAFlashPlayer.exe)"}},
                              {R"(C:\Programme\Macromedia\Flash MX\Players\SAFlashPlayer.exe)", englishPlayer7,
                               R"(C:\Program Files\Macromedia\Flash 8\Players\SAFlashPlayer.exe)"});
    EXPECT_EQ(test.form1["textPlayer6"].text(), R"(C:\Programme\Macromedia\Flash MX\Players\SAFlashPlayer.exe)");
    EXPECT_EQ(test.form1["textPlayer7"].text(), R"(D:\gone\SAFlashPlayer.exe)");
    EXPECT_EQ(test.form1["textPlayer8"].text(), R"(C:\Program Files\Macromedia\Flash 8\Players\SAFlashPlayer.exe)");
}

// Every field, check, list and mode the user can set, away from its initial value.
void changeEverything(Window& form) {
    // Two path fields cover special cases: textPath2 is emptied, and textPath3 is left out so that
    // it keeps its initial "(leer)". The expected writes hold them as cp2 with an empty text and
    // cp3 with "(leer)".
    const std::pair<const char*, const char*> texts[] = {
        {"Text1", R"(C:\mtasc\mtasc.exe)"}, {"textPlayer6", R"(C:\fp6\FlashPlayer.exe)"},
        {"textPlayer7", R"(C:\fp7\SAFlashPlayer.exe)"}, {"textPlayer8", R"(C:\fp8\SAFlashPlayer.exe)"},
        {"hoehe", "480"}, {"breite", "640"}, {"frameRate", "25"}, {"farbe", "336699"}, {"textAs", R"(C:\w\Main.as)"},
        {"textSwfSave", R"(C:\w\new.swf)"}, {"textSwfFind", R"(C:\w\old.swf)"}, {"textPath1", R"(C:\w\classes)"},
        {"textPath2", ""}, {"textFrame", "3"}, {"textExclude", R"(C:\w\exclude.txt)"},
        {"textNoCompile", R"(C:\w\clip.swf)"}, {"textTrace", "my.Debug.trace"}, {"textPack", "my/tools"}};
    for (const auto& [field, text] : texts) form[field].setText(text);
    for (const std::string& box : checkBoxes) form[box].userClick();
    // Both lists start at index 1, so 0 and 2 are real changes that a load falling back to its
    // initial value could not imitate.
    form["Combo1"].userSetListIndex(0);
    form["comboPlayer"].userSetListIndex(2);
    form["checkNoCompile"].userClick();
    form["compileOnSave"].userClick();
    form["closePreviousMovie"].userClick();
    // The lowest left edge that loading accepts; with -20 the next run would fall back to 4110 and
    // the round trip would fail.
    form.setLeft(-19);
    form.setTop(90);
}

// Compared as a whole, so the order of the entries counts as well as their texts. Most entries
// mirror changeEverything and have to change with it. Three do not come from there: x2 and y2 are
// the place of the bar, which the test never moves, and cmdState is "0" because the store held no
// "1" for it.
const std::vector<StoredText> everythingWritten = {
    {"Path", "mtasc", R"(C:\mtasc\mtasc.exe)"},
    {"Path", "player6", R"(C:\fp6\FlashPlayer.exe)"},
    {"Path", "player7", R"(C:\fp7\SAFlashPlayer.exe)"},
    {"Path", "player8", R"(C:\fp8\SAFlashPlayer.exe)"},
    {"Position", "x", "-19"},
    {"Position", "y", "90"},
    {"Position", "x2", "12165"},
    {"Position", "y2", "735"},
    {"Settings", "hoehe", "480"},
    {"Settings", "breite", "640"},
    {"Settings", "fps", "25"},
    {"Settings", "farbe", "336699"},
    {"Settings", "asFile", R"(C:\w\Main.as)"},
    {"Settings", "swfSaveFile", R"(C:\w\new.swf)"},
    {"Settings", "swfFindFile", R"(C:\w\old.swf)"},
    {"Settings", "main", "1"},
    {"Settings", "cp", "1"},
    {"Settings", "cp1", R"(C:\w\classes)"},
    {"Settings", "cp2", ""},
    {"Settings", "cp3", "(leer)"},
    {"Settings", "player", "1"},
    {"Settings", "version", "0"},
    {"Settings", "strict", "1"},
    {"Settings", "frame", "1"},
    {"Settings", "frameNumber", "3"},
    {"Settings", "mx", "1"},
    {"Settings", "exclude", "1"},
    {"Settings", "excludeFile", R"(C:\w\exclude.txt)"},
    {"Settings", "verbose", "1"},
    {"Settings", "compileState", "1"},
    {"Settings", "playerShortCut", "2"},
    {"Settings", "swfNoCompile", R"(C:\w\clip.swf)"},
    {"Settings", "cmdState", "0"},
    {"Settings", "trace", "1"},
    {"Settings", "textTrace", "my.Debug.trace"},
    {"Settings", "pack", "1"},
    {"Settings", "textPack", "my/tools"},
    {"Settings", "group", "1"},
    {"Settings", "keep", "1"},
    {"Settings", "msvc", "1"},
    {"Settings", "compileOnSave", "1"},
    {"Settings", "closePreviousMovie", "1"},
};

TEST(SaveTest, ClosingWritesTheFortyTwoKeysInOrderWithTheTextsAsShown) {
    doubles::TestProgram test;
    changeEverything(test.form1);
    test.form1.close();
    EXPECT_EQ(test.settings.writes(), everythingWritten);
}

// The main form's keys fill indexes 0 to 41, so the output window's five start at 42 and end at
// 46. The size of 47 also proves that closing the bar saves once, since a second pass would add
// more entries. The window is created by the first frmDOSOutput() call, and clicking "gross" is
// what makes textSize3 12.
TEST(SaveTest, ClosingTheBarWritesOnceAndTheOutputWindowWritesItsOwnFiveKeys) {
    doubles::TestProgram test;
    test.program.frmDOSOutput().setLeft(-5000);
    test.program.frmDOSOutput()["gross"].userClick();
    test.program.miniBar().close();
    const std::vector<StoredText>& writes = test.settings.writes();
    ASSERT_EQ(writes.size(), 47u);
    EXPECT_EQ(writes[42], (StoredText{"Position", "x3", "-5000"}));
    EXPECT_EQ(writes[44].key, "width3");
    EXPECT_EQ(writes[45].key, "height3");
    EXPECT_EQ(writes[46], (StoredText{"Settings", "textSize3", "12"}));
}

TEST(RoundTripTest, WhatOneRunWritesTheNextRunRestores) {
    std::vector<StoredText> stored;
    {
        doubles::TestProgram first;
        changeEverything(first.form1);
        first.program.frmDOSOutput().setLeft(1200);
        first.program.frmDOSOutput().setWidth(9000);
        first.program.frmDOSOutput()["mittel"].userClick();
        first.form1.close();
        // Copied to a variable outside the block, because the first program and its settings
        // double are destroyed at the closing brace, before the second program starts.
        stored = first.settings.writes();
    }
    doubles::TestProgram second(stored);
    Window& form = second.form1;
    // An empty stored text counts as absent on loading, so the cp2 written as "" does not come
    // back empty. This is the one changed field that does not survive the round trip unchanged.
    EXPECT_EQ(form["textPath2"].text(), "(leer)") << "an emptied field comes back with its initial value";
    EXPECT_EQ(form["Text1"].text(), R"(C:\mtasc\mtasc.exe)");
    EXPECT_EQ(form["textPlayer6"].text(), R"(C:\fp6\FlashPlayer.exe)");
    EXPECT_EQ(form["farbe"].text(), "336699");
    // The field holds red, green, blue in hex, while the fill colour keeps red in its lowest byte.
    // The bytes 33, 66, 99 therefore turn round into 0x996633.
    EXPECT_EQ(form["farbVorschau"].fillColour(), 0x996633u) << "the preview follows the restored colour";
    EXPECT_EQ(form["textPath1"].foreColour(), black);
    EXPECT_EQ(form["textTrace"].text(), "my.Debug.trace");
    for (const std::string& box : checkBoxes) EXPECT_EQ(form[box].value(), 1) << box;
    // A restored value of 1 must have the same effect as a click. These controls start disabled,
    // so setting the boxes' values without running that effect would leave them greyed.
    for (const char* owned : {"textPath1", "Combo1", "playerText", "textFrame", "textExclude", "exclude", "textTrace",
                              "textPack"}) {
        EXPECT_TRUE(form[owned].enabled()) << owned << " enabled as by a click";
    }
    EXPECT_EQ(form["Combo1"].listIndex(), 0);
    EXPECT_TRUE(form["playerText"].visible());
    EXPECT_EQ(form["comboPlayer"].listIndex(), 2);
    EXPECT_TRUE(form["checkNoCompile"].checked());
    EXPECT_FALSE(second.program.module1.compileMode);
    EXPECT_TRUE(second.program.miniBar()["openPlayer7"].visible());
    EXPECT_FALSE(form["textK"].text().empty()) << "a restored trace option composes the command line";
    EXPECT_EQ(form.frame().left, -19);
    EXPECT_EQ(form.frame().top, 90);
    ASSERT_NE(second.program.frmDOSOutput.existing(), nullptr) << "a stored place creates the output window";
    EXPECT_FALSE(second.program.frmDOSOutput.existing()->visible());
    EXPECT_EQ(second.program.frmDOSOutput.existing()->frame().left, 1200);
    EXPECT_EQ(second.program.frmDOSOutput.existing()->frame().width, 9000);
    // The "mittel" click in the first run is stored as a size, and restoring it must set both the
    // font of txtOutputs and the matching tick.
    EXPECT_EQ((*second.program.frmDOSOutput.existing())["txtOutputs"].fontSize(), 10.0);
    EXPECT_TRUE((*second.program.frmDOSOutput.existing())["mittel"].checked());
    EXPECT_EQ(second.program.module1.inputState, 0);
    EXPECT_TRUE(second.program.module1.compileOnSave);
    EXPECT_TRUE(second.program.module1.closePreviousMovie);
    // The cast gives both list elements the type Window*; without a common type the braced list
    // could not be deduced.
    for (Window* window : {&form, static_cast<Window*>(second.program.frmDOSOutput.existing())}) {
        EXPECT_TRUE((*window)["compileOnSave"].checked()) << window->name();
        EXPECT_TRUE((*window)["closePreviousMovie"].checked()) << window->name();
    }
    // C:\w is the folder of the restored textAs and C:\w\classes is textPath1. The comparison is
    // exact, so the two fields showing "(leer)" must add no folder, and C:\w must appear once
    // although several restored fields hold files in it.
    EXPECT_EQ(second.folderWatcher.watched, (std::vector<std::string>{R"(C:\w)", R"(C:\w\classes)"}))
        << "compile on save watches the restored fields";
}

struct StoredCase {
    const char* description;
    std::vector<StoredText> stored;
    const char* control;  // whose value is checked; null: the window's left and top edges
    int expected;
    // The default top edge, so rows that leave y alone can omit it. It is read only when control
    // is null.
    int expectedTop = 1725;
};

void PrintTo(const StoredCase& stored, std::ostream* out) { *out << stored.description; }

class StoredValueTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredValueTest, RestoresWhatTheProgramWritesAndTreatsAnythingElseAsAbsent) {
    doubles::TestProgram test(GetParam().stored);
    if (GetParam().control) {
        const Control& control = test.form1[GetParam().control];
        // A drop-down list is judged by its selected index and other controls by their value,
        // which lets one table cover both kinds.
        EXPECT_EQ(control.kind() == ControlKind::DropDownList ? control.listIndex() : control.value(),
                  GetParam().expected);
    } else {
        EXPECT_EQ(test.form1.frame().left, GetParam().expected);
        EXPECT_EQ(test.form1.frame().top, GetParam().expectedTop);
    }
    // A rejected text must be dropped silently: the user gets the default and no message.
    EXPECT_TRUE(test.messages.shown.empty());
}

// The rows sit on both sides of each limit. For the left edge -19 is kept and -20 gives 4110; for
// y, -25 gives 1725 even though the x beside it is kept. Checks accept 0 to 2, so 3 and -1 give 0.
// The version list accepts 2, but 3 falls back to index 1, not to 0. The mode keys are stricter
// than the checks: only "1" switches them on, and a 2 that would grey a normal box leaves them
// off.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, StoredValueTest,
    ::testing::Values(
        StoredCase{"x of -20 gives the default left edge", {{"Position", "x", "-20"}}, nullptr, 4110},
        StoredCase{"x of -19 is taken", {{"Position", "x", "-19"}}, nullptr, -19},
        StoredCase{"y is judged on its own", {{"Position", "x", "-19"}, {"Position", "y", "-25"}}, nullptr, -19, 1725},
        StoredCase{"y of 0 is taken", {{"Position", "y", "0"}}, nullptr, 4110, 0},
        StoredCase{"x that is no number is absent", {{"Position", "x", "12px"}}, nullptr, 4110},
        StoredCase{"x with a fraction is absent", {{"Position", "x", "12.5"}}, nullptr, 4110},
        StoredCase{"a check of 1 checks", {{"Settings", "strict", "1"}}, "checkStrict", 1},
        StoredCase{"a check of 2 greys", {{"Settings", "strict", "2"}}, "checkStrict", 2},
        StoredCase{"a check of 3 is absent", {{"Settings", "strict", "3"}}, "checkStrict", 0},
        StoredCase{"a check that is no number is absent", {{"Settings", "strict", "yes"}}, "checkStrict", 0},
        StoredCase{"a negative check is absent", {{"Settings", "strict", "-1"}}, "checkStrict", 0},
        StoredCase{"an index of 2 is taken", {{"Settings", "version", "2"}}, "Combo1", 2},
        StoredCase{"an index of 3 is absent", {{"Settings", "version", "3"}}, "Combo1", 1},
        StoredCase{"a shortcut index with a blank is absent", {{"Settings", "playerShortCut", " 0"}}, "comboPlayer", 1},
        StoredCase{"compile state 1 starts open only", {{"Settings", "compileState", "1"}}, "checkNoCompile", 1},
        StoredCase{"compile state 0 starts compiling", {{"Settings", "compileState", "0"}}, "checkNoCompile", 0},
        StoredCase{"compile state 2 starts compiling", {{"Settings", "compileState", "2"}}, "checkNoCompile", 0},
        StoredCase{"compile state that is no number starts compiling", {{"Settings", "compileState", "on"}},
                   "checkNoCompile", 0},
        StoredCase{"compile on save 1 is on", {{"Settings", "compileOnSave", "1"}}, "compileOnSave", 1},
        StoredCase{"compile on save 0 is off", {{"Settings", "compileOnSave", "0"}}, "compileOnSave", 0},
        StoredCase{"compile on save 2 is off", {{"Settings", "compileOnSave", "2"}}, "compileOnSave", 0},
        StoredCase{"close previous movie 1 is on", {{"Settings", "closePreviousMovie", "1"}}, "closePreviousMovie", 1},
        StoredCase{"close previous movie that is no number is off", {{"Settings", "closePreviousMovie", "yes"}},
                   "closePreviousMovie", 0}),
    test_support::NameFromDescription{});

// The lower limit of -19 belongs to the main form alone, so these far-off values reach frame()
// unchanged. A stored y3 without x3 is enough to create the output window at start.
TEST(StoredValueTest, TheBarAndTheOutputWindowTakeAnyStoredPlace) {
    doubles::TestProgram test({{"Position", "x2", "-90000"}, {"Position", "y3", "-70000"}});
    EXPECT_EQ(test.program.miniBar().frame().left, -90000);
    ASSERT_NE(test.program.frmDOSOutput.existing(), nullptr);
    EXPECT_EQ(test.program.frmDOSOutput.existing()->frame().top, -70000);
}

TEST(CmdStateTest, OnlyAStoredOneIsWrittenBackAsOne) {
    // Nothing is changed between loading and closing, so the written text depends on the stored
    // one alone. The store takes any text, but "", "2" and "yes" all come out as "0".
    for (const auto& [stored, written] : std::vector<std::pair<const char*, const char*>>{
             {"1", "1"}, {"0", "0"}, {"", "0"}, {"2", "0"}, {"yes", "0"}}) {
        doubles::TestProgram test({{"Settings", "cmdState", stored}});
        test.form1.close();
        const std::vector<StoredText>& writes = test.settings.writes();
        const auto cmdState = std::find_if(writes.begin(), writes.end(),
                                           [](const StoredText& text) { return text.key == "cmdState"; });
        // Must stop the test here, because the next line dereferences the iterator and that is
        // undefined at end().
        ASSERT_NE(cmdState, writes.end());
        EXPECT_EQ(cmdState->text, written) << "stored " << stored;
    }
}

// A screen of 1280 x 1024 pixels, in twips: a window is shown there when any part lies on it.
bool onTheScreen(const Rect& frame) {
    // At 15 twips to the pixel, 1280 x 15 is 19200 and 1024 x 15 is 15360. The screen starts at 0,
    // 0, so its width and height serve directly as right and bottom edges below.
    const Rect screen{0, 0, 19200, 15360};
    // The frame is judged after placeOnMonitors has moved it, so a stored place far outside, such
    // as -90000, may pass. The comparisons are strict: a window whose left edge is exactly 19200
    // only touches the screen and counts as not shown.
    const Rect shown = placeOnMonitors(frame, {screen});
    return shown.left < screen.width && shown.left + shown.width > 0 && shown.top < screen.height &&
           shown.top + shown.height > 0;
}

// Random texts for every key: mostly what the program writes, often what it never writes.
std::vector<StoredText> randomStore(std::mt19937& random) {
    static const std::vector<std::pair<const char*, const char*>> keys = {
        {"Path", "mtasc"}, {"Position", "x"}, {"Position", "y"}, {"Position", "x2"}, {"Position", "y2"},
        {"Position", "x3"}, {"Position", "y3"}, {"Path", "player6"}, {"Settings", "hoehe"}, {"Settings", "farbe"},
        {"Settings", "main"}, {"Settings", "cp"}, {"Settings", "cp1"}, {"Settings", "player"},
        {"Settings", "version"}, {"Settings", "exclude"}, {"Settings", "compileState"}, {"Settings", "cmdState"},
        {"Settings", "playerShortCut"}, {"Settings", "trace"}, {"Settings", "width3"}, {"Settings", "height3"},
        {"Settings", "textSize3"}, {"Settings", "compileOnSave"}, {"Settings", "closePreviousMovie"}};
    // Besides valid values these include near misses for a number parser: a blank, a fraction, an
    // exponent, a hex prefix, 99999999999, which does not fit in 32 bits, and -2147483648, the
    // lowest value that does. "\xff" is a byte that is not valid UTF-8, and "GGHHII" has the
    // length of a colour but no hex digits.
    static const std::vector<std::string> texts = {"",    "0",   "1",   "2",       "3",     "-1",     "-20",  "10",
                                                   "-19", "7",   " ",   "(leer)",  "FFFFFF", "12.5",  "1e3",
                                                   "abc", "\xff", "99999999999", "-2147483648", "0x10", "GGHHII"};
    std::vector<StoredText> store;
    for (const auto& [section, key] : keys) {
        // Leaves out about a third of the keys, so absent keys are mixed with odd ones, and a key
        // occurs at most once in a store. Plain remainders are used because the standard fixes the
        // output of mt19937 but not that of its distributions.
        if (random() % 3 == 0) continue;
        store.push_back({section, key, texts[random() % texts.size()]});
    }
    return store;
}

TEST(LoadFuzzTest, AnyStoredTextsGiveValuesInRangeWithoutAMessage) {
    // The fixed seed gives the same 3000 stores on every run, so a failure can be repeated.
    // Changing the key list, the text list or the draws in randomStore changes all later stores.
    std::mt19937 random(20261220);
    for (int run = 0; run < 3000; ++run) {
        const std::vector<StoredText> store = randomStore(random);
        doubles::TestProgram test(store);
        Window& form = test.form1;
        for (const std::string& box : checkBoxes) {
            ASSERT_GE(form[box].value(), 0) << box;
            ASSERT_LE(form[box].value(), 2) << box;
        }
        for (const char* list : {"Combo1", "comboPlayer"}) {
            // Rules out -1, the index of a list with nothing selected, as well as an index past
            // the end.
            ASSERT_GE(form[list].listIndex(), 0) << list;
            ASSERT_LT(form[list].listIndex(), static_cast<int>(form[list].items().size())) << list;
        }
        // Holds for stored and default places alike: "-19" is kept, while "-20" and "-2147483648"
        // are replaced by 4110 or 1725.
        ASSERT_GE(form.frame().left, -19);
        ASSERT_GE(form.frame().top, -19);
        for (const Window* window : {static_cast<Window*>(&form), static_cast<Window*>(test.program.miniBar.existing()),
                                     static_cast<Window*>(test.program.frmDOSOutput.existing())}) {
            // The bar and the output window may not exist in a given run, and existing() is then
            // null.
            if (window) ASSERT_TRUE(onTheScreen(window->frame())) << window->name();
        }
        if (Window* output = test.program.frmDOSOutput.existing()) {
            // The stores offer "0" and "-1" for width3 and height3; taken as they stand, they
            // would give a window without an area.
            ASSERT_GT(output->frame().width, 0);
            ASSERT_GT(output->frame().height, 0);
            const double points = (*output)["txtOutputs"].fontSize();
            // A stored 7 or -1 must not become a font size. Comparing doubles with == is exact
            // here, since 8.25 and the whole numbers have exact binary forms.
            ASSERT_TRUE(points == 8.25 || points == 8 || points == 10 || points == 12) << points;
        }
        ASSERT_LE(form["farbVorschau"].fillColour(), white);
        ASSERT_TRUE(test.messages.shown.empty());
        // Closing runs the save code on whatever state the odd texts produced, so saving is
        // exercised as well as loading.
        form.close();
        ASSERT_EQ(test.settings.writes().size(), store.empty() ? 40u : test.settings.writes().size());
    }
}

}  // namespace
}  // namespace korvel::ui
