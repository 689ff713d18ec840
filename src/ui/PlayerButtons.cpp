/*
 * Connects and toggles the two button sets for versions 6, 7 and 8: one compiles and opens, the
 * other opens in a player.
 */
#include "ui/PlayerButtons.h"

#include <string>

#include "pipeline/Module1.h"
#include "ui/model/Window.h"

namespace korvel::ui {

void wirePlayerButtons(Window& window, pipeline::Module1& module1) {
    for (const int version : {6, 7, 8}) {
        const std::string digit = std::to_string(version);
        // The handlers keep a reference to `module1`, which has to outlive them; the version is
        // copied for each button.
        window["open" + digit].Click = [&module1, version] { module1.compileAndOpen(version); };
        window["openPlayer" + digit].Click = [&module1, version] { module1.openInPlayer(version); };
    }
}

void showPlayerButtons(Window& window, bool openOnly) {
    for (const char* digit : {"6", "7", "8"}) {
        window[std::string("open") + digit].setVisible(!openOnly);
        window[std::string("openPlayer") + digit].setVisible(openOnly);
    }
}

}  // namespace korvel::ui
