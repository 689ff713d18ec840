// The plainest window program, the baseline of start-up: registers a class, creates one window
// of the size it is told, shows it and runs a message loop until the window is closed.
//   bare_window WIDTH HEIGHT
#include <windows.h>

#include <cstdlib>

#include "BareWindow.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const int width = __argc > 2 ? std::atoi(__argv[1]) : 640;
    const int height = __argc > 2 ? std::atoi(__argv[2]) : 480;
    standin::registerBareClass(instance, L"BareWindow");
    HWND window = CreateWindowW(L"BareWindow", L"Bare window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                width, height, nullptr, nullptr, instance, nullptr);
    return standin::showUntilClosed(window);
}
