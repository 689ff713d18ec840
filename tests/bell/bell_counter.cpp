// Counts the bells rung on the X display: under Wine a Windows program's MessageBeep is an XBell.
// Writes the count to the file named by its argument, 0 once it listens and again after each
// bell, and ends when that file is gone or the program that started it has ended.
#include <X11/XKBlib.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// Written beside and renamed, so that a reader never sees a half-written count.
bool writeCount(const std::string& path, int count) {
    const std::string partial = path + ".partial";
    FILE* file = std::fopen(partial.c_str(), "w");
    if (!file) return false;
    std::fprintf(file, "%d\n", count);
    std::fclose(file);
    return std::rename(partial.c_str(), path.c_str()) == 0;
}

bool exists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s COUNT_FILE\n", argv[0]);
        return 2;
    }
    const std::string countFile = argv[1];
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int xkbEvent = 0;
    int error = 0;
    Display* display = XkbOpenDisplay(nullptr, &xkbEvent, nullptr, &major, &minor, &error);
    if (!display) {
        std::fprintf(stderr, "no display with the keyboard extension (error %d)\n", error);
        return 1;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    const pid_t starter = getppid();
    int bells = 0;
    if (!writeCount(countFile, bells)) return 1;
    while (exists(countFile) && getppid() == starter) {
        while (XPending(display) > 0) {
            XkbEvent event;
            XNextEvent(display, &event.core);
            if (event.type == xkbEvent && event.any.xkb_type == XkbBellNotify) writeCount(countFile, ++bells);
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        timeval wait{0, 200 * 1000};
        select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait);
    }
    XCloseDisplay(display);
    return 0;
}
