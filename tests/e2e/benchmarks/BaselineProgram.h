/*
 * Ties a helper process to a scope, so that a benchmark which returns early on a failed assertion
 * still ends it.
 */
#pragma once

#include <windows.h>

#include <string>

#include "harness/Harness.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::e2e {

// A baseline program of the build, started detached with `arguments`; ended with the object.
class BaselineProgram {
public:
    BaselineProgram(const std::wstring& program, const std::wstring& arguments) {
        // The quotes keep a path with spaces in one piece. The string is a local, non-const one
        // because CreateProcessW may write into its command line buffer.
        std::wstring commandLine = L"\"" + besideThisProgram(program) + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        // A failed start throws nothing: process_ stays empty, handle() gives null for the caller
        // to check, and the destructor has nothing to end.
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                           &startup, &started)) {
            process_.reset(started.hProcess);
            const win32::UniqueHandle thread(started.hThread);
        }
    }
    ~BaselineProgram() {
        if (process_) TerminateProcess(process_.get(), 1);
    }
    BaselineProgram(const BaselineProgram&) = delete;
    BaselineProgram& operator=(const BaselineProgram&) = delete;

    HANDLE handle() const { return process_.get(); }

private:
    win32::UniqueHandle process_;
};

}  // namespace korvel::e2e
