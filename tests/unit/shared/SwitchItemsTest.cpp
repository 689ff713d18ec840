/*
 * Checks the menu items that the options window and the output window share. The two switches keep
 * their state in Module1, and a click in either window has to reach that state and the ticks of
 * both menus. The trace log command reads the debug player's mm.cfg, asks or tells the user
 * something, and writes the file after a yes. Test doubles hold the settings, the messages and the
 * bytes of that file, so the tests can compare what was said with what was written.
 */
#include <gtest/gtest.h>

#include "doubles/TestServices.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

struct SwitchCase {
    const char* item;
    // A pointer to the member of Module1 that holds the switch, so one test body can read either
    // of them with module1.*state.
    bool Module1::*state;
};

void PrintTo(const SwitchCase& switchCase, std::ostream* out) { *out << switchCase.item; }

class SwitchItemsTest : public ::testing::TestWithParam<SwitchCase> {};

// The same switch in the options window's system menu and the output window's context menu.
TEST_P(SwitchItemsTest, EitherMenuTurnsTheSwitchAndTicksBoth) {
    doubles::TestProgram test;
    Module1& module1 = test.program.module1;
    const SwitchCase& switchCase = GetParam();
    Window& form = test.form1;
    EXPECT_FALSE(module1.*switchCase.state) << "off by default";
    EXPECT_FALSE(form[switchCase.item].checked());

    form[switchCase.item].userClick();
    EXPECT_TRUE(module1.*switchCase.state);
    EXPECT_TRUE(form[switchCase.item].checked());
    // First asked for after the switch was turned on. Its tick must therefore come from the kept
    // state, not from the click.
    Window& output = test.program.frmDOSOutput();
    EXPECT_TRUE(output[switchCase.item].checked()) << "an output window made later shows it";

    output[switchCase.item].userClick();
    EXPECT_FALSE(module1.*switchCase.state);
    EXPECT_FALSE(output[switchCase.item].checked());
    EXPECT_FALSE(form[switchCase.item].checked());

    // Turned on a third time, so that closing the options window has a "1" to write.
    output[switchCase.item].userClick();
    EXPECT_TRUE(form[switchCase.item].checked()) << "the options window follows the output window";
    form.close();
    // Looks for the entry anywhere among the writes, as closing can store other settings as well.
    const auto written = std::find(test.settings.writes().begin(), test.settings.writes().end(),
                                   settings::StoredText{"Settings", switchCase.item, "1"});
    EXPECT_NE(written, test.settings.writes().end()) << "kept in the store";
}

INSTANTIATE_TEST_SUITE_P(BothSwitches, SwitchItemsTest,
                         ::testing::Values(SwitchCase{"compileOnSave", &Module1::compileOnSave},
                                           SwitchCase{"closePreviousMovie", &Module1::closePreviousMovie}),
                         test_support::NameFromDescription{});

TEST(SwitchItemsTest, BothMenusHoldTheSwitchesAndTheTraceLogCommand) {
    doubles::TestProgram test;
    // The cast gives both entries of the list the same type, which the braced list needs to deduce
    // one.
    for (Window* window : {&test.form1, static_cast<Window*>(&test.program.frmDOSOutput())}) {
        // The ampersand marks the letter that Windows underlines as the access key.
        EXPECT_EQ((*window)["compileOnSave"].text(), "Compile on sa&ve");
        EXPECT_EQ((*window)["closePreviousMovie"].text(), "Close &previous movie");
        EXPECT_EQ((*window)["enableTraceLog"].text(), "Enable &trace log of the debug player...");
    }
    // The items have the same names in both windows but hang in different menus: the system menu
    // of the options window, and the context menu of the text box in the output window.
    EXPECT_EQ(test.form1["compileOnSave"].design().container, test.form1.design().systemMenu);
    EXPECT_EQ(test.program.frmDOSOutput()["compileOnSave"].design().container,
              test.program.frmDOSOutput()["txtOutputs"].design().contextMenu);
}

struct TraceLogCase {
    const char* description;
    // The bytes of mm.cfg before the click; no value means the file's content can't be had,
    // because it is missing or, with the flag below, unreadable.
    std::optional<std::string> before;
    bool unreadable;  // the file is there, but cannot be read
    // What the message double replies to a question. It has no effect in the rows where a plain
    // message comes and nothing is asked.
    bool answer;
    const char* message;  // what is shown or asked first
    // Equal to the bytes before wherever nothing may be written; no value means that no file was
    // made.
    std::optional<std::string> after;
};

void PrintTo(const TraceLogCase& traceLog, std::ostream* out) { *out << traceLog.description; }

class TraceLogTest : public ::testing::TestWithParam<TraceLogCase> {};

TEST_P(TraceLogTest, SaysWhatItWritesAndWritesOnlyWhenTheUserAgrees) {
    const TraceLogCase& traceLog = GetParam();
    doubles::TestProgram test;
    test.debugPlayerConfig.bytes = traceLog.before;
    // Reading gives no bytes for a missing file and for an unreadable one alike. Listing the path
    // as existing is what separates them, so that a file with unknown content is not taken for a
    // missing one and replaced.
    if (traceLog.unreadable) test.files.existing.insert(test.debugPlayerConfig.path());
    test.messages.answer = traceLog.answer;

    test.program.frmDOSOutput()["enableTraceLog"].userClick();

    // Questions and plain messages go into one list. The size of 1 checked below then means that
    // one or the other came up, and that a successful write adds no further message.
    std::vector<std::string> said = test.messages.asked;
    for (const support::ShownMessage& shown : test.messages.shown) said.push_back(shown.text);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], traceLog.message);
    EXPECT_EQ(test.debugPlayerConfig.bytes, traceLog.after);
}

// Must name the path that the config double gives and both lines in the order in which they are
// written.
const char* const makeQuestion =
    "Korvel will make C:\\users\\dev\\mm.cfg with these lines:\r\n\r\nTraceOutputFileEnable=1\r\n"
    "ErrorReportingEnable=1\r\n\r\nDebug Flash Players then write what movies trace to their log. Go ahead?";
const char* const setQuestion =
    "Korvel will set these lines in C:\\users\\dev\\mm.cfg, keeping its other lines:\r\n\r\n"
    "TraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n\r\nDebug Flash Players then write what movies trace "
    "to their log. Go ahead?";

// A new file gets CR LF, while a file with bare LF keeps its breaks, also for the added line. In
// "off set on yes" the 0 turns to 1 in its place, MaxWarnings stays, and ErrorReportingEnable is
// added at the end. In "on already said so" that second line is missing, yet the file stays as it
// is: TraceOutputFileEnable=1 alone decides.
INSTANTIATE_TEST_SUITE_P(
    MmCfg, TraceLogTest,
    ::testing::Values(
        TraceLogCase{"no file made on yes", std::nullopt, false, true, makeQuestion,
                     "TraceOutputFileEnable=1\r\nErrorReportingEnable=1\r\n"},
        TraceLogCase{"no file left so on no", std::nullopt, false, false, makeQuestion, std::nullopt},
        TraceLogCase{"off set on yes", "MaxWarnings=0\nTraceOutputFileEnable=0\n", false, true, setQuestion,
                     "MaxWarnings=0\nTraceOutputFileEnable=1\nErrorReportingEnable=1\n"},
        TraceLogCase{"off kept on no", "TraceOutputFileEnable=0\r\n", false, false, setQuestion,
                     "TraceOutputFileEnable=0\r\n"},
        TraceLogCase{"on already said so", "TraceOutputFileEnable=1\r\n", false, true,
                     "The trace log of the debug player is on already: C:\\users\\dev\\mm.cfg holds "
                     "TraceOutputFileEnable=1.",
                     "TraceOutputFileEnable=1\r\n"},
        TraceLogCase{"an unreadable file is never written over", std::nullopt, true, true,
                     "Korvel could not read C:\\users\\dev\\mm.cfg.", std::nullopt}),
    test_support::NameFromDescription{});

TEST(TraceLogTest, AFailedWriteIsSaid) {
    doubles::TestProgram test;
    // The user agrees, so the write is really tried and its failure is what gets shown. The
    // question itself is kept in another list and doesn't count here.
    test.debugPlayerConfig.writable = false;
    test.messages.answer = true;
    test.form1["enableTraceLog"].userClick();
    ASSERT_EQ(test.messages.shown.size(), 1u);
    EXPECT_EQ(test.messages.shown[0],
              (support::ShownMessage{"Korvel could not write C:\\users\\dev\\mm.cfg.", platform::MessageIcon::Stop}));
}

}  // namespace
}  // namespace korvel::ui
