/*
 * Turns the pipeline's check results into a message and brings the main window up at the tab of
 * the field to correct. Results that stand for no error show nothing.
 */
#include "pipeline/Module1.h"

#include <string>

#include "ui/launchbar/MiniBar.h"
#include "ui/main/Form1.h"

namespace korvel::pipeline {

void Module1::report(const std::string& message, int tab) {
    services_.messages.show(message);
    windows_.miniBar().hide();
    ui::Form1& form = windows_.form1();
    form.show();
    form["SSTab1"].setCurrentTab(tab);
}

void Module1::reportInputError() {
    // Reads the stored state, not the fields, so checkInputs has to run first.
    switch (inputState) {
        case 1:
            report("Please enter correct path to mttasc.exe!", 0);
            break;
        case 2:
            report("Please enter correct path to ActionScript source file!", 0);
            break;
        case 3:
            report("Please enter correct path to target SWF file!", 0);
            break;
        default:
            break;
    }
}

void Module1::reportPlayerError(std::int16_t version) {
    // A result of 0 from checkPlayerPath can be passed straight in and stays silent.
    if (version < 6 || version > 8) return;
    report("Please enter correct path to FlashPlayer " + std::to_string(version) + "!", 3);
}

}  // namespace korvel::pipeline
