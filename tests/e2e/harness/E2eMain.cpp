#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "harness/LeftoverProcesses.h"

// Inside a Wine virtual desktop the exit code does not reach the caller; the wrapper script
// reads it from the file named by KORVEL_EXIT_CODE_FILE.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    for (const std::wstring& program : korvel::e2e::endProcessesLeftByTheCases()) {
        std::fwprintf(stderr, L"Ended a program the cases left running: %ls\n", program.c_str());
    }
    wchar_t path[MAX_PATH];
    if (GetEnvironmentVariableW(L"KORVEL_EXIT_CODE_FILE", path, MAX_PATH)) {
        if (FILE* file = _wfopen(path, L"w")) {
            std::fprintf(file, "%d\n", result);
            std::fclose(file);
        }
    }
    return result;
}
