#include "ui/main/Form1.h"

#include "ui/main/Form1Layout.h"
#include "ui/shared/Module1.h"
#include "ui/shared/PlayerButtons.h"

namespace korvel::ui {
namespace {

// Where the window opens when no place is stored.
constexpr int defaultLeft = 4110;
constexpr int defaultTop = 1725;

struct OptionToggle {
    const char* checkBox;
    std::vector<const char*> owned;
};

// Each option's check box enables what it owns while checked.
const std::vector<OptionToggle>& optionToggles() {
    static const std::vector<OptionToggle> toggles = {
        {"checkPack", {"textPack"}},
        {"checkTrace", {"textTrace"}},
        {"checkExclude", {"textExclude", "exclude"}},
        {"checkFrame", {"textFrame"}},
        {"CheckPath", {"Label2", "Label8", "Label13", "textPath1", "textPath2", "textPath3"}},
        {"checkPlayer", {"Combo1", "playerText"}},
    };
    return toggles;
}

// Usable only while a new SWF file is made.
const std::vector<const char*> headerControls = {"breite", "hoehe", "frameRate", "farbe", "Label1", "Label4",
                                                 "Label5", "Label6", "Label14", "Label7", "Label11", "Label12",
                                                 "colorPicker", "textSwfSave", "swfSave"};

}  // namespace

Form1::Form1(WindowHost* host, Module1& module1, ProgramWindows& windows)
    : Window(host, form1Window(), form1Layout()), module1_(module1), windows_(windows) {
    Load = [this] { onLoad(); };
    Unload = [this] { onUnload(); };
    KeyDown = [this](int keyCode, int shift) { module1_.shortcutKeyDown(keyCode, shift); };
    (*this)["Timer1"].Timer = [this] { onTimer(); };
    (*this)["schluss"].Click = [this] { close(); };
    (*this)["miniOpen"].Click = [this] {
        hide();
        windows_.miniBar().show();
    };
    wireOptionToggles();
    wireInputChecks();
    wirePlayerButtons(*this, module1_);
}

void Form1::wireOptionToggles() {
    for (const OptionToggle& toggle : optionToggles()) {
        Control& box = (*this)[toggle.checkBox];
        box.Click = [this, &box, &toggle] {
            for (const char* owned : toggle.owned) (*this)[owned].setEnabled(box.checked());
            if (box.name() == "checkTrace" && box.checked()) module1_.buildCommandLine();
        };
    }
    Control& checkNoCompile = (*this)["checkNoCompile"];
    checkNoCompile.Click = [this, &checkNoCompile] { module1_.setCompileMode(checkNoCompile.checked()); };
    Control& combo1 = (*this)["Combo1"];
    combo1.Click = [this, &combo1] { (*this)["playerText"].setVisible(combo1.listIndex() == 0); };
}

void Form1::wireInputChecks() {
    for (const char* field : {"Text1", "textAs", "textSwfSave", "textSwfFind"}) {
        (*this)[field].Change = [this] { module1_.checkInputs(); };
    }
    for (const char* option : {"createHeader", "Option1"}) {
        (*this)[option].Click = [this] { updateSwfMode(); };
    }
}

void Form1::updateSwfMode() {
    const bool newFile = (*this)["createHeader"].checked();
    for (const char* control : headerControls) (*this)[control].setEnabled(newFile);
    (*this)["farbVorschau"].setFillStyle(newFile ? FillStyle::Solid : FillStyle::DiagonalCross);
    (*this)["textSwfFind"].setEnabled(!newFile);
    (*this)["swfFind"].setEnabled(!newFile);
    module1_.checkInputs();
}

void Form1::onLoad() {
    (*this)["Combo1"].setListIndex(1);
    (*this)["comboPlayer"].setListIndex(1);
    (*this)["farbVorschau"].setFillColour(white);
    setLeft(defaultLeft);
    setTop(defaultTop);
    module1_.setCompileMode(false);
    module1_.checkInputs();
}

void Form1::onUnload() {
    windows_.miniBar.close();
    windows_.frmDOSOutput.close();
}

void Form1::onTimer() {
    // Disarmed before the action runs: a message box that the action shows pumps timer
    // messages, and each arming must run the action once.
    (*this)["Timer1"].setEnabled(false);
    module1_.keysSenden();
}

}  // namespace korvel::ui
