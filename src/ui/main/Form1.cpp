#include "ui/main/Form1.h"

#include "pipeline/Module1.h"
#include "ui/main/Form1Layout.h"
#include "ui/model/Keys.h"

namespace korvel::ui {
namespace {

// Where the window opens when no place is stored.
constexpr int defaultLeft = 4110;
constexpr int defaultTop = 1725;

}  // namespace

Form1::Form1(WindowHost* host, pipeline::Module1& module1)
    : Window(host, form1Window(), form1Layout()), module1_(module1) {
    Load = [this] { onLoad(); };
    KeyDown = [this](int keyCode, int shift) { onKeyDown(keyCode, shift); };
    (*this)["Timer1"].Timer = [this] { onTimer(); };
    (*this)["schluss"].Click = [this] { close(); };
    wireOptionToggles();
}

void Form1::wireOptionToggles() {
    Control& checkTrace = (*this)["checkTrace"];
    checkTrace.Click = [this, &checkTrace] {
        (*this)["textTrace"].setEnabled(checkTrace.checked());
        if (checkTrace.checked()) module1_.buildCommandLine();
    };
}

void Form1::onLoad() {
    (*this)["Combo1"].setListIndex(1);
    (*this)["comboPlayer"].setListIndex(1);
    (*this)["farbVorschau"].setFillColour(white);
    setLeft(defaultLeft);
    setTop(defaultTop);
    module1_.setCompileMode(false);
}

void Form1::setTimer() { (*this)["Timer1"].setEnabled(true); }

void Form1::onKeyDown(int keyCode, int /*shift*/) {
    if (keyCode == keyF5) setTimer();
}

void Form1::onTimer() { (*this)["Timer1"].setEnabled(false); }

}  // namespace korvel::ui
