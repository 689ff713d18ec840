#pragma once

#include <windows.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/Program.h"
#include "platform/win32/ApplicationWindow.h"
#include "platform/win32/Automation.h"
#include "process/win32/Win32ProgramLauncher.h"
#include "platform/win32/Win32View.h"
#include "process/win32/PipeDOSOutputs.h"
#include "settings/win32/RegistrySettingsStore.h"

namespace korvel::wintest {

// Message boxes are kept instead of shown, so that nothing waits for a click.
class RecordingMessageBox final : public platform::MessageBoxService {
public:
    void show(const std::string& text, platform::MessageIcon /*icon*/) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// The program in this process, with its real view, registry store and process runner.
struct InProcessProgram {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    win32::ApplicationWindow applicationWindow{instance, app::applicationWindowClass, app::applicationTitle};
    win32::Win32View view{instance, applicationWindow.handle()};
    RecordingMessageBox messages;
    settings::RegistrySettingsStore settings;
    process::Win32ProgramLauncher launcher;
    app::Services services{messages, settings, launcher,
                           [this] { return std::make_unique<process::PipeDOSOutputs>(messages); }};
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

inline std::wstring windowText(HWND window) {
    std::wstring text(static_cast<size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// The path of a program in the folder of this test program.
inline std::wstring besideThisProgram(const std::wstring& name) {
    wchar_t self[MAX_PATH];
    const std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

// Writes a script for the stand-in compiler and has the children of this process follow it.
inline void useStandinScript(const std::string& script) {
    const std::wstring path = besideThisProgram(L"output_test_script.txt");
    std::ofstream(path.c_str(), std::ios::binary) << script;
    SetEnvironmentVariableW(L"KORVEL_STANDIN_SCRIPT", path.c_str());
}

}  // namespace korvel::wintest
