#pragma once

#include <windows.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/Program.h"
#include "platform/ApplicationTitle.h"
#include "platform/win32/services/Win32Beeper.h"
#include "platform/win32/services/Win32CommonDialogs.h"
#include "platform/win32/services/Win32DebugPlayerConfigFile.h"
#include "platform/win32/services/Win32FileExistence.h"
#include "platform/win32/services/Win32FolderWatcher.h"
#include "platform/win32/services/Win32TextDialog.h"
#include "platform/win32/services/Win32WorkingFolder.h"
#include "platform/win32/view/ApplicationWindow.h"
#include "platform/win32/view/Automation.h"
#include "platform/win32/view/Win32View.h"
#include "process/win32/PipeDOSOutputs.h"
#include "process/win32/Win32ProgramLauncher.h"
#include "settings/win32/RegistrySettingsStore.h"
#include "support/RecordingMessageBox.h"
#include "support/win32/TestPrograms.h"

namespace korvel::wintest {

// The program in this process, with its real view, registry store and process runner.
struct InProcessProgram {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    win32::PictureIcons pictures;
    win32::ApplicationWindow applicationWindow{instance, app::applicationWindowClass, platform::applicationTitle};
    win32::Win32View view{instance, applicationWindow.handle(), pictures};
    support::RecordingMessageBox messages;
    settings::RegistrySettingsStore settings;
    process::Win32ProgramLauncher launcher;
    win32::Win32CommonDialogs dialogs;
    win32::Win32Beeper beeper;
    const win32::Win32FileExistence files;
    // The program in this process is no instance another start could find.
    struct : platform::InstanceClaim {
        void giveUp() override {}
    } instanceClaim;
    win32::Win32TextDialog textDialog;
    const win32::Win32WorkingFolder workingFolder;
    win32::Win32FolderWatcher folderWatcher{applicationWindow.handle()};
    win32::Win32DebugPlayerConfigFile debugPlayerConfig;
    ui::Services services{messages, settings, launcher,
                          [this] { return std::make_unique<process::PipeDOSOutputs>(messages); }, dialogs, beeper,
                          files, instanceClaim, textDialog, workingFolder, folderWatcher, debugPlayerConfig};
    app::Program program{&view, services};
};

// Handles what is queued, as the message loop does once a handler has returned.
inline void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A top-level window of this thread, or a control of it, by its automation name.
inline HWND windowNamed(const std::string& name, HWND parent = nullptr) {
    struct Search {
        std::string name;
        HWND found = nullptr;
    } search{name};
    const WNDENUMPROC match = [](HWND window, LPARAM data) -> BOOL {
        auto& target = *reinterpret_cast<Search*>(data);
        if (win32::automationName(window) != target.name) return TRUE;
        target.found = window;
        return FALSE;
    };
    if (parent) {
        EnumChildWindows(parent, match, reinterpret_cast<LPARAM>(&search));
    } else {
        EnumThreadWindows(GetCurrentThreadId(), match, reinterpret_cast<LPARAM>(&search));
    }
    return search.found;
}

// Writes a script for the stand-in compiler and has the children of this process follow it.
inline void useStandinScript(const std::string& script) {
    const std::wstring path = support::besideThisProgram(L"output_test_script.txt");
    std::ofstream(path.c_str(), std::ios::binary) << script;
    SetEnvironmentVariableW(L"KORVEL_STANDIN_SCRIPT", path.c_str());
}

}  // namespace korvel::wintest
