/*
 * Turns a failed check into a message and leads the user to the field at fault. Both public
 * methods choose text, tab and field, and report does the rest.
 */
#include "ui/shared/Module1.h"

#include <string>

#include "pipeline/InputChecks.h"
#include "pipeline/PlayerVersions.h"

namespace korvel::ui {

// The tab is brought to the front before the focus is set, so that the field is on the current tab
// when it receives it.
void Module1::report(const std::string& message, int tab, const std::string& field) {
    services_.messages.show(message);
    windows_.miniBar().hide();
    Window& form = windows_.form1();
    form.show();
    form["SSTab1"].setCurrentTab(tab);
    form[field].setFocus();
}

// Reads the inputState that checkInputs left, so that must run first; 0 reports nothing.
void Module1::reportInputError() {
    switch (inputState) {
        case 1:
            // "mttasc" as users have always read it: texts of the program stay as written.
            report("Please enter correct path to mttasc.exe!", pathsTab, "Text1");
            break;
        case 2:
            report("Please enter correct path to ActionScript source file!", pathsTab, "textAs");
            break;
        case 3:
            report("Please enter correct path to target SWF file!", pathsTab,
                   pipeline::swfTargetField(windows_.form1()));
            break;
        default:
            break;
    }
}

void Module1::reportPlayerError(std::int16_t version) {
    if (!pipeline::isPlayerVersion(version)) return;
    report("Please enter correct path to FlashPlayer " + std::to_string(version) + "!", playersTab,
           pipeline::playerPathField(version));
}

}  // namespace korvel::ui
