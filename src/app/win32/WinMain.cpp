#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include "app/Main.h"
#include "app/Program.h"
#include "platform/win32/ApplicationWindow.h"
#include "platform/win32/MessageLoop.h"
#include "platform/win32/Win32HandOff.h"
#include "platform/win32/Win32MessageBox.h"
#include "platform/win32/Win32ProgramLauncher.h"
#include "platform/win32/Win32View.h"
#include "process/win32/PipeDOSOutputs.h"
#include "settings/win32/RegistrySettingsStore.h"

using namespace korvel;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    win32::ApplicationWindow applicationWindow(instance, app::applicationWindowClass, app::applicationTitle);
    win32::Win32HandOff handOff(applicationWindow);
    win32::Win32View view(instance, applicationWindow.handle());
    win32::Win32MessageBox messages(applicationWindow);
    settings::RegistrySettingsStore settingsStore;
    win32::Win32ProgramLauncher launcher;
    const app::Services services{messages, settingsStore, launcher,
                                 [&messages] { return std::make_unique<process::PipeDOSOutputs>(messages); }};
    app::Program program(&view, services);
    applicationWindow.HandOffKey = [&view, &applicationWindow](int keyCode) {
        HWND target = GetForegroundWindow();
        if (!view.modelWindow(target)) target = win32::visibleWindowAboveOfSameProcess(applicationWindow.handle());
        // A window that a modal message box has disabled takes no keys: a real press would go to the box.
        ui::Window* window = view.modelWindow(target);
        if (window && IsWindowEnabled(target)) window->keyDown(keyCode, 0);
    };

    app::Main(handOff, program);
    const int exitCode = win32::runMessageLoop(view);
    OleUninitialize();
    return exitCode;
}
