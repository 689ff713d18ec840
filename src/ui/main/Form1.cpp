#include "ui/main/Form1.h"

#include "ui/main/Form1Layout.h"
#include "ui/shared/EditorSetting.h"
#include "ui/shared/Module1.h"
#include "ui/shared/PlayerButtons.h"
#include "ui/shared/Services.h"
#include "ui/shared/SwitchItems.h"

namespace korvel::ui {

Form1::Form1(WindowHost* host, const Services& services, Module1& module1, ProgramWindows& windows)
    : Window(host, form1Window(), form1Layout()), services_(services), module1_(module1), windows_(windows) {
    Load = [this] { onLoad(); };
    Unload = [this] { onUnload(); };
    KeyDown = [this](int keyCode, int shift) {
        module1_.shortcutKeyDown(keyCode, shift);
        module1_.errorKeyDown(keyCode, shift);
    };
    (*this)["Timer1"].Timer = [this] { onTimer(); };
    (*this)["schluss"].Click = [this] { close(); };
    (*this)["editorCommandLine"].Click = [this] { askEditorCommandLine(services_); };
    (*this)["miniOpen"].Click = [this] {
        hide();
        windows_.miniBar().show();
    };
    wireOptionToggles();
    wireFieldFilters();
    wireLinks();
    wireFileChoosers();
    wireDropTargets();
    wireSwfHeader();
    wirePlayerButtons(*this, module1_);
    wireSwitchItems(*this, module1_, services_);
    // Last: it adds to the handlers of fields wired before.
    wireCompileOnSave();
}

void Form1::onLoad() {
    (*this)["Combo1"].setListIndex(1);
    (*this)["comboPlayer"].setListIndex(1);
    (*this)["farbVorschau"].setFillColour(white);
    loadSettings();
    // After the restored colour text, which may be blank, short or no colour at all.
    validateColour();
    module1_.checkInputs();
}

void Form1::onUnload() {
    // First of all: a start while this one closes must not hand its request to it.
    services_.instanceClaim.giveUp();
    saveSettings();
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
