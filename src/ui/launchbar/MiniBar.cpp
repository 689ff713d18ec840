/*
 * A small always-on-top window whose buttons and keys call into Module1, and whose player buttons
 * also accept a dropped SWF file. The constructor wires the handlers, which capture `this` and
 * reach the other windows through windows_. Unloading it closes those two windows as well.
 */
#include "ui/launchbar/MiniBar.h"

#include "model/Keys.h"
#include "pipeline/InputChecks.h"
#include "pipeline/PlayerVersions.h"
#include "ui/launchbar/MiniBarLayout.h"
#include "ui/shared/Module1.h"
#include "ui/shared/PlayerButtons.h"
#include "ui/shared/Services.h"

namespace korvel::ui {

MiniBar::MiniBar(WindowHost* host, const Services& services, Module1& module1, ProgramWindows& windows)
    : Window(host, miniBarWindow(), miniBarLayout()), services_(services), module1_(module1), windows_(windows) {
    Load = [this] { setAlwaysOnTop(true); };
    Unload = [this] { onUnload(); };
    KeyDown = [this](int keyCode, int shift) { onKeyDown(keyCode, shift); };
    (*this)["mainOpen"].Click = [this] {
        // Hides this window rather than closing it, since an unload would close the main window
        // too.
        hide();
        windows_.form1().show();
    };
    wirePlayerButtons(*this, module1_);
    for (const std::int16_t version : pipeline::playerVersions) {
        (*this)["openPlayer" + std::to_string(version)].OLEDragDrop = [this, version](const DropData& data,
                                                                                       int& effect) {
            onDrop(version, data, effect);
        };
    }
}

// The bar reacts to Ctrl+Return and the error keys; F5 is for the main and output windows.
void MiniBar::onKeyDown(int keyCode, int shift) {
    // The comparison is exact: Ctrl+Shift+Return does not match. errorKeyDown gets the key in
    // either case.
    if (keyCode == keyReturn && shift == ctrlMask) module1_.keysSenden();
    module1_.errorKeyDown(keyCode, shift);
}

void MiniBar::onDrop(std::int16_t version, const DropData& data, int& effect) {
    // Reported for accepted and refused drops alike.
    effect = 0;
    // Only the first file counts: "a.swf" followed by "b.txt" opens "a.swf", the reverse order
    // shows the message.
    if (data.files && !data.files->empty() && pipeline::endsWith(data.files->front(), ".swf")) {
        module1_.openDroppedSwf(version, data.files->front());
    } else {
        services_.messages.show("Dieses Feld erwartet eine SWF-Datei mit der Endung *.swf.");
    }
}

void MiniBar::onUnload() {
    windows_.form1.close();
    windows_.frmDOSOutput.close();
}

}  // namespace korvel::ui
