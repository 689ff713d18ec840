#include <gtest/gtest.h>

#include "../InProcessProgram.h"
#include "support/win32/GuiObjects.h"
#include "support/win32/StoredSettings.h"

namespace korvel::wintest {
namespace {

// Opens the output window and closes it as its close box does, inside its own window procedure.
// Hidden: Wine without a window manager waits 2 s for every visible window that is destroyed.
void openAndClose(InProcessProgram& app) {
    app.program.frmDOSOutput();
    pumpMessages();
    SendMessageW(windowNamed("frmDOSOutput"), WM_CLOSE, 0, 0);
    pumpMessages();
}

TEST(OutputWindowLifeTest, ClosingTheWindowReleasesWhatItsNativeSideHeld) {
    support::clearStoredSettings();
    InProcessProgram app;
    openAndClose(app);  // what the first window makes for the program's life, such as its icons
    const support::GuiObjects before = support::guiObjectsOfThisProcess();
    for (int round = 0; round < 60; ++round) openAndClose(app);
    const support::GuiObjects after = support::guiObjectsOfThisProcess();
    EXPECT_LE(after.gdi, before.gdi + 2) << "GDI objects from " << before.gdi;
    EXPECT_LE(after.user, before.user + 2) << "USER objects from " << before.user;
    EXPECT_EQ(windowNamed("frmDOSOutput"), nullptr);
}

}  // namespace
}  // namespace korvel::wintest
