/*
 * Builds the control names from each player version, so one loop covers both button sets, for
 * their clicks and for their visibility.
 */
#include "ui/shared/PlayerButtons.h"

#include <string>

#include "model/Window.h"
#include "pipeline/PlayerVersions.h"
#include "ui/shared/Module1.h"

namespace korvel::ui {

void wirePlayerButtons(Window& window, Module1& module1) {
    for (const std::int16_t version : pipeline::playerVersions) {
        const std::string digit = std::to_string(version);
        // `version` is copied into the handler because the loop variable is gone by the time of a
        // click; `module1` is held by reference and must outlive the handlers.
        window["open" + digit].Click = [&module1, version] { module1.compileAndOpen(version); };
        window["openPlayer" + digit].Click = [&module1, version] { module1.openInPlayer(version); };
    }
}

void showPlayerButtons(Window& window, bool openOnly) {
    for (const std::int16_t version : pipeline::playerVersions) {
        const std::string digit = std::to_string(version);
        window["open" + digit].setVisible(!openOnly);
        window["openPlayer" + digit].setVisible(openOnly);
    }
}

}  // namespace korvel::ui
