/*
 * Installs the Click handlers that make controls follow the option check boxes. A table pairs each
 * check box with the controls it owns, and wireOptionToggles turns each row into one handler.
 * Separate handlers pass the compile mode on to module1_ and show or hide playerText.
 */
#include <vector>

#include "ui/main/Form1.h"
#include "ui/shared/Module1.h"

namespace korvel::ui {
namespace {

struct OptionToggle {
    const char* checkBox;
    std::vector<const char*> owned;
};

// Each option's check box enables what it owns while checked.
const std::vector<OptionToggle>& optionToggles() {
    // Static because the handlers keep references to these rows after the wiring has ended.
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

}  // namespace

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
    // Visibility follows the list entry, while checkPlayer governs whether playerText is enabled;
    // neither handler touches the other's state.
    combo1.Click = [this, &combo1] { (*this)["playerText"].setVisible(combo1.listIndex() == 0); };
}

}  // namespace korvel::ui
