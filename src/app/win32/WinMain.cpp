#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include "app/Main.h"
#include "app/Program.h"
#include "platform/win32/ApplicationWindow.h"
#include "platform/win32/MessageLoop.h"
#include "platform/win32/Win32HandOff.h"
#include "platform/win32/Win32View.h"

using namespace korvel;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    win32::ApplicationWindow applicationWindow(instance, app::applicationWindowClass, app::applicationTitle);
    win32::Win32HandOff handOff(applicationWindow);
    win32::Win32View view(instance, applicationWindow.handle());
    app::Program program(&view);
    applicationWindow.HandOffKey = [&view, &applicationWindow](int keyCode) {
        HWND active = GetForegroundWindow();
        ui::Window* target = view.modelWindow(active);
        if (!target) target = view.modelWindow(win32::visibleWindowAboveOfSameProcess(applicationWindow.handle()));
        if (target) target->keyDown(keyCode, 0);
    };

    app::Main(handOff, program);
    const int exitCode = win32::runMessageLoop(view);
    OleUninitialize();
    return exitCode;
}
