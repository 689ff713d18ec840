#include "ui/shared/Module1.h"

#include <string>

#include "pipeline/PlayerVersions.h"

namespace korvel::ui {

void Module1::report(const std::string& message, int tab) {
    services_.messages.show(message);
    windows_.miniBar().hide();
    Window& form = windows_.form1();
    form.show();
    form["SSTab1"].setCurrentTab(tab);
}

void Module1::reportInputError() {
    switch (inputState) {
        case 1:
            // "mttasc" as users have always read it: texts of the program stay as written.
            report("Please enter correct path to mttasc.exe!", pathsTab);
            break;
        case 2:
            report("Please enter correct path to ActionScript source file!", pathsTab);
            break;
        case 3:
            report("Please enter correct path to target SWF file!", pathsTab);
            break;
        default:
            break;
    }
}

void Module1::reportPlayerError(std::int16_t version) {
    if (!pipeline::isPlayerVersion(version)) return;
    report("Please enter correct path to FlashPlayer " + std::to_string(version) + "!", playersTab);
}

}  // namespace korvel::ui
