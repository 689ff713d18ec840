#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <optional>
#include <thread>

#include "app/Main.h"
#include "app/Program.h"
#include "app/win32/StartRequest.h"
#include "app/win32/Win32HandOff.h"
#include "app/win32/Win32InstanceClaim.h"
#include "platform/ApplicationTitle.h"
#include "platform/win32/base/Sessions.h"
#include "platform/win32/base/StartupTimes.h"
#include "platform/win32/services/Win32Beeper.h"
#include "platform/win32/services/Win32CommonDialogs.h"
#include "platform/win32/services/Win32DebugPlayerConfigFile.h"
#include "platform/win32/services/Win32FileExistence.h"
#include "platform/win32/services/Win32FolderWatcher.h"
#include "platform/win32/services/Win32MessageBox.h"
#include "platform/win32/services/Win32TextDialog.h"
#include "platform/win32/services/Win32WorkingFolder.h"
#include "platform/win32/view/ApplicationWindow.h"
#include "platform/win32/view/MessageLoop.h"
#include "platform/win32/view/Win32View.h"
#include "process/win32/PipeDOSOutputs.h"
#include "process/win32/Win32ProgramLauncher.h"
#include "settings/win32/RegistrySettingsStore.h"

using namespace korvel;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    win32::StartupTimes startupTimes;
    startupTimes.mark("WinMain");
    // Split only when there is something to split: a start without arguments loads no shell.
    const win32::StartRequest request = *arguments ? win32::readStartRequest(GetCommandLineW()) : win32::StartRequest{};
    if (request.kind == win32::StartRequest::Kind::Usage || request.kind == win32::StartRequest::Kind::Refused) {
        win32::showStartMessage(request);
        return request.kind == win32::StartRequest::Kind::Usage ? 0 : 1;
    }
    const bool opensFile = request.kind == win32::StartRequest::Kind::Open;
    // First of all, so that a second start hands over before it sets up anything a window needs.
    win32::Win32HandOff handOff(platform::applicationTitle, startupTimes);
    app::handOffToRunningInstance(handOff, opensFile ? request.text : std::string());

    win32::PictureIcons pictures;
    // The first call that needs the display sets it up, loading the display driver meanwhile:
    // under Wine a library that loads on another thread at that time can deadlock with it.
    GetSystemMetrics(SM_CXSCREEN);
    startupTimes.mark("display");
    // The common controls, and the theme they bring, take long to load: they load while the
    // application window is made, which spends much of its time waiting on the system.
    std::thread commonControlsLoad([] { LoadLibraryW(L"comctl32.dll"); });
    // Drag and drop needs OLE on this thread for the program's whole life, from the drop
    // targets' registration on, which waits until the first frame is shown.
    std::optional<win32::OleSession> ole;
    win32::ApplicationWindow applicationWindow(instance, app::applicationWindowClass, handOff.applicationTitle());
    startupTimes.mark("application window");
    win32::Win32View view(instance, applicationWindow.handle(), pictures, &startupTimes);
    view.afterFirstFrame([&ole] { ole.emplace(); });
    startupTimes.mark("window classes");
    commonControlsLoad.join();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    startupTimes.mark("common controls");
    win32::Win32MessageBox messages(applicationWindow);
    settings::RegistrySettingsStore settingsStore;
    process::Win32ProgramLauncher launcher;
    win32::Win32CommonDialogs dialogs;
    win32::Win32Beeper beeper;
    const win32::Win32FileExistence files;
    win32::Win32InstanceClaim instanceClaim(handOff, applicationWindow);
    win32::Win32TextDialog textDialog;
    const win32::Win32WorkingFolder workingFolder;
    win32::Win32FolderWatcher folderWatcher(applicationWindow.handle());
    win32::Win32DebugPlayerConfigFile debugPlayerConfig;
    // A run keeps the windows answering, handling their messages as the message loop does.
    const auto makeRunner = [&messages, &view] {
        auto runner = std::make_unique<process::PipeDOSOutputs>(messages);
        runner->KeepAnswering = [&view] { return win32::handleWaitingMessages(view); };
        return runner;
    };
    const ui::Services services{messages,   settingsStore, launcher,      makeRunner,    dialogs,
                                beeper,     files,         instanceClaim, textDialog,    workingFolder,
                                folderWatcher, debugPlayerConfig};
    app::Program program(&view, services);
    applicationWindow.HandOffKey = [&view](int keyCode) { view.receiveHandedOverKey(keyCode); };
    applicationWindow.HandOffPath = [&view, &program](const std::string& path) {
        if (view.comeToFront()) program.module1.openGivenFile(path);
    };
    // Closing as Quit does writes every setting before the session takes the process down.
    applicationWindow.SessionEnding = [&program] { program.form1.close(); };

    startupTimes.mark("services");
    app::Main(program);
    // The file this start was given opens as a handed-over one does, once the window is shown.
    if (opensFile) view.afterFirstFrame([&applicationWindow, &request] { applicationWindow.openLater(request.text); });
    return win32::runMessageLoop(view);
}
