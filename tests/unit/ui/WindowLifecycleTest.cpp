/*
 * Runs the whole program on test doubles and checks how its three windows live and die together.
 * Closing the main window or the bar must unload all three once and give up the claim to be the
 * running instance, while closing the output window alone ends nothing. Switching between main
 * window and bar only hides and shows them, so contents survive. The last test checks that a value
 * set in code runs the Click handler only when it changes.
 */
#include <gtest/gtest.h>

#include "doubles/TestServices.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

// Counts the unloads of the program's three windows, keeping their own handlers.
struct UnloadCounter {
    explicit UnloadCounter(app::Program& program) {
        // A braced list in a range-for needs one element type, hence the casts to Window*.
        for (Window* window : {static_cast<Window*>(&program.form1()), static_cast<Window*>(&program.miniBar()),
                               static_cast<Window*>(&program.frmDOSOutput())}) {
            // Copied before the handler is replaced. Captured by reference instead, the wrapper
            // would end up calling itself without end.
            auto own = window->Unload;
            window->Unload = [this, window, own] {
                ++unloads[window->name()];
                // A window may have no handler of its own, and an empty one must not be called.
                if (own) own();
            };
        }
    }
    std::map<std::string, int> unloads;
};

struct ClosingCase {
    const char* description;
    const char* window;  // the one closed
};

void PrintTo(const ClosingCase& closing, std::ostream* out) { *out << closing.description; }

class ClosingTest : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingTest, ClosingTheMainWindowOrTheBarClosesAllThreeOnce) {
    doubles::TestProgram test;
    app::Program& program = test.program;
    UnloadCounter counter(program);
    // Compared as std::string, since == on two const char* would compare addresses.
    if (std::string(GetParam().window) == "Form1") {
        program.form1().close();
    } else {
        program.miniBar().close();
    }
    // The whole map is compared, so a window left open, one unloaded twice and an unexpected name
    // each fail the test.
    EXPECT_EQ(counter.unloads, (std::map<std::string, int>{{"Form1", 1}, {"miniBar", 1}, {"frmDOSOutput", 1}}));
    EXPECT_EQ(test.instance.givenUp, std::vector<size_t>{0}) << "given up once, before any setting is written";
    // existing() looks without creating. Calling form1() here would refer to the window and could
    // bring up a new one, as the next test shows for the output window.
    EXPECT_EQ(program.form1.existing(), nullptr);
    EXPECT_EQ(program.miniBar.existing(), nullptr);
    EXPECT_EQ(program.frmDOSOutput.existing(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EitherWindow, ClosingTest,
                         ::testing::Values(ClosingCase{"closing the main window", "Form1"},
                                           ClosingCase{"closing the bar", "miniBar"}),
                         test_support::NameFromDescription{});

TEST(ClosingTest, ClosingTheOutputWindowAloneEndsNothing) {
    doubles::TestProgram test;
    app::Program& program = test.program;
    program.frmDOSOutput().close();
    EXPECT_NE(program.form1.existing(), nullptr);
    EXPECT_NE(program.miniBar.existing(), nullptr);
    EXPECT_EQ(program.frmDOSOutput.existing(), nullptr);
    EXPECT_TRUE(test.instance.givenUp.empty()) << "the program goes on as the running instance";
    // Referring to it again creates a new one, loaded.
    EXPECT_TRUE(program.frmDOSOutput().isLoaded());
}

TEST(SwitchingTest, BarAndMainWindowTakeTurnsKeepingTheirContents) {
    doubles::TestProgram test;
    Window& form = test.form1;
    Window& bar = test.program.miniBar();
    form.show();
    form["textAs"].setText("kept.as");
    EXPECT_TRUE(bar.alwaysOnTop());
    EXPECT_FALSE(bar.visible());
    form["miniOpen"].userClick();
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(bar.visible());
    // The bar's button is the way back. The text typed before the switch must still be there,
    // which shows that the form was hidden rather than unloaded.
    bar["mainOpen"].userClick();
    EXPECT_TRUE(form.visible());
    EXPECT_FALSE(bar.visible());
    EXPECT_EQ(form["textAs"].text(), "kept.as");
}

TEST(ControlEventsTest, SettingInCodeRunsTheHandlerOnceAndOnlyOnAChange) {
    doubles::TestProgram test;
    Control& box = test.form1["checkExclude"];
    int clicks = 0;
    auto own = box.Click;
    box.Click = [&] {
        ++clicks;
        // The original handler still has to run, because the enabled states checked below are its
        // doing.
        own();
    };
    box.setValue(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(test.form1["textExclude"].enabled());
    EXPECT_TRUE(test.form1["exclude"].enabled());
    box.setValue(1);
    EXPECT_EQ(clicks, 1);
    box.setValue(2);  // the greyed state counts as unchecked
    EXPECT_FALSE(test.form1["textExclude"].enabled());
}

}  // namespace
}  // namespace korvel::ui
