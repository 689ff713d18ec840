#include "app/Main.h"

#include "app/Program.h"
#include "model/Keys.h"

namespace korvel::app {

void activatePreviousInstance(HandOffPlatform& platform) {
    const std::string title = platform.applicationTitle();
    // From here on this process's own application window cannot be found by the lookups.
    platform.setApplicationTitle(replacementTitle);
    WindowHandle running = 0;
    for (const char* className : applicationWindowClasses) {
        running = platform.findWindow(className, title);
        if (running) break;
    }
    if (!running) return;
    platform.allowToComeToFront(running);
    if (platform.sendKeyAndWait(running, ui::keyF5)) platform.endProcess();
    // Not answered: that instance was closing or hangs, so this start runs the program itself,
    // findable by the next start.
    platform.setApplicationTitle(title);
}

void handOffToRunningInstance(HandOffPlatform& platform) {
    if (platform.anotherInstanceRunning()) activatePreviousInstance(platform);
}

void Main(Program& program) { program.form1().show(); }

}  // namespace korvel::app
