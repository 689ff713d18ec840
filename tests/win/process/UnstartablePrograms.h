#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/base/TextConversion.h"
#include "support/win32/TestPrograms.h"

namespace korvel::process {

// A folder of the test's own, with a blank in its name, holding what a path may name that no
// program can be started from; all of it removed at the end. Made through the \\?\ form, which
// knows no length limit.
class UnstartablePrograms {
public:
    UnstartablePrograms() {
        wchar_t temporary[MAX_PATH];
        GetTempPathW(MAX_PATH, temporary);
        root_ = temporary + (L"korvel unstartable " + std::to_wstring(GetCurrentProcessId()));
        CreateDirectoryW(unlimited(root_).c_str(), nullptr);
        const HANDLE text = CreateFileW(unlimited(noProgram()).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                                        nullptr);
        DWORD written = 0;
        WriteFile(text, "class Main {}\r\n", 15, &written, nullptr);
        CloseHandle(text);
        CreateDirectoryW(unlimited(folder()).c_str(), nullptr);
        CreateDirectoryW(unlimited(longFolder()).c_str(), nullptr);
        CopyFileW(support::besideThisProgram(L"runner_child.exe").c_str(), unlimited(beyondPathLimit()).c_str(), FALSE);
    }
    ~UnstartablePrograms() {
        DeleteFileW(unlimited(beyondPathLimit()).c_str());
        RemoveDirectoryW(unlimited(longFolder()).c_str());
        RemoveDirectoryW(unlimited(folder()).c_str());
        DeleteFileW(unlimited(noProgram()).c_str());
        RemoveDirectoryW(unlimited(root_).c_str());
    }
    UnstartablePrograms(const UnstartablePrograms&) = delete;
    UnstartablePrograms& operator=(const UnstartablePrograms&) = delete;

    // A text file with a program's name.
    std::wstring noProgram() const { return root_ + L"\\mtasc.exe"; }
    std::wstring folder() const { return root_ + L"\\classes"; }
    // A real program, at a path longer than the 260 characters the system allows.
    std::wstring beyondPathLimit() const { return longFolder() + L"\\mtasc.exe"; }
    std::wstring missing() const { return root_ + L"\\no_such_program.exe"; }

    static bool exists(const std::wstring& path) {
        return GetFileAttributesW(unlimited(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

private:
    static std::wstring unlimited(const std::wstring& path) { return L"\\\\?\\" + path; }
    std::wstring longFolder() const { return root_ + L"\\" + std::wstring(250, L'a'); }

    std::wstring root_;
};

}  // namespace korvel::process
