#include "app/Main.h"

#include "app/Program.h"
#include "model/Keys.h"

namespace korvel::app {
namespace {

WindowHandle findApplicationWindow(HandOffPlatform& platform, const std::string& title) {
    for (const char* className : applicationWindowClasses) {
        if (const WindowHandle found = platform.findWindow(className, title)) return found;
    }
    return 0;
}

}  // namespace

void activatePreviousInstance(HandOffPlatform& platform, const std::string& path) {
    const std::string title = platform.applicationTitle();
    // From here on this process's own application window cannot be found by the lookups.
    platform.setApplicationTitle(replacementTitle);
    WindowHandle running = findApplicationWindow(platform, title);
    for (std::chrono::milliseconds waited{0}; !running; waited += windowPollInterval) {
        // Hung before it had a window: this start runs the program itself, not findable.
        if (waited >= runningInstancePatience) return;
        platform.pause(windowPollInterval);
        // Ended before it had a window: this start is the instance now, the one later starts find.
        // The flag goes to one start alone, so two waiting starts do not both run.
        if (!platform.anotherInstanceRunning()) {
            platform.setApplicationTitle(title);
            return;
        }
        running = findApplicationWindow(platform, title);
    }
    platform.allowToComeToFront(running);
    const bool taken =
        path.empty() ? platform.sendKeyAndWait(running, ui::keyF5) : platform.sendPathAndWait(running, path);
    if (taken) platform.endProcess();
    // Not answered: that instance was closing or hangs, so this start runs the program itself,
    // findable by the next start, and holds the flag when a closing one has let it go.
    platform.setApplicationTitle(title);
    platform.anotherInstanceRunning();
}

void handOffToRunningInstance(HandOffPlatform& platform, const std::string& path) {
    if (platform.anotherInstanceRunning()) activatePreviousInstance(platform, path);
}

void Main(Program& program) { program.form1().show(); }

}  // namespace korvel::app
