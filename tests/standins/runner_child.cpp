// A child for the process runner's tests; the first argument picks what it does:
//   silent           prints nothing
//   long COUNT       prints COUNT bytes 'a' to 'z' over and over, in writes of 1000 bytes
//   umlauts COUNT    prints COUNT letters u-umlaut in Windows-1252 after one 'a', in one write
//   slow             prints "first", waits a second, prints "second"
//   trickle COUNT MS prints COUNT letters 'a' to 'z' over and over, one each MS milliseconds
//   mixed            alternates standard output and standard error; the last line is Windows-1252
//   startup          reports the standard input and show-window value it was given
//   exit CODE        prints a line to standard error and ends with CODE
//   helper           starts "linger 30000" holding its output, prints that process's id, ends
//   hangs            prints its own id, starts "linger 30000" as helper does, waits 30 s
//   flooder          starts "flood" holding its output, prints that process's id, ends
//   flood            waits a second, then writes until its output fails, and ends
//   linger MS        waits MS milliseconds
//   closing          prints "closing", closes its output and lives on for four seconds
//   fileexists PATH  prints whether PATH, read as the C runtime hands it on in the ANSI code page, exists
//   widearguments    prints each argument after it as the wide command line holds it, a line each,
//                    every character beyond ASCII as \uXXXX (the output is read as ANSI)
#include "StandinIo.h"

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using standin::write;

void printLong(int count) {
    std::string block;
    for (int index = 0; index < count; ++index) {
        block += static_cast<char>('a' + index % 26);
        if (block.size() == 1000 || index + 1 == count) {
            write(STD_OUTPUT_HANDLE, block);
            block.clear();
        }
    }
}

void trickle(int count, DWORD milliseconds) {
    for (int index = 0; index < count; ++index) {
        write(STD_OUTPUT_HANDLE, std::string(1, static_cast<char>('a' + index % 26)));
        Sleep(milliseconds);
    }
}

void reportStartup() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    write(STD_OUTPUT_HANDLE, std::string("standard input: ") + (input ? "set" : "null") + "\r\n");
    char buffer[64];
    DWORD bytesRead = 0;
    const bool read = ReadFile(input, buffer, sizeof buffer, &bytesRead, nullptr) && bytesRead > 0;
    write(STD_OUTPUT_HANDLE, "read: " + (read ? std::string(buffer, bytesRead) : "nothing") + "\r\n");
    STARTUPINFOW startup{};
    GetStartupInfoW(&startup);
    const bool shows = startup.dwFlags & STARTF_USESHOWWINDOW;
    write(STD_OUTPUT_HANDLE, "show window: " + (shows ? std::to_string(startup.wShowWindow) : "unset") + "\r\n");
}

// Writes once the run that started its parent has ended, until its output breaks.
void flood() {
    Sleep(1000);
    const std::string block(4096, 'f');
    DWORD written = 0;
    while (WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), block.data(), static_cast<DWORD>(block.size()), &written,
                     nullptr)) {
    }
}

int startHelper(const wchar_t* arguments) {
    const DWORD helper = standin::startCopySharingOutput(arguments);
    if (!helper) return 1;
    write(STD_OUTPUT_HANDLE, "helper " + std::to_string(helper) + "\r\n");
    return 0;
}

void closeOutput() {
    write(STD_OUTPUT_HANDLE, "closing\r\n");
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    CloseHandle(output);
    if (error != output) CloseHandle(error);
    Sleep(4000);
}

void reportFileExists(const char* path) {
    const bool exists = GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
    write(STD_OUTPUT_HANDLE, (exists ? "exists: " : "missing: ") + std::string(path) + "\r\n");
}

void printWideArguments() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int index = 2; index < count; ++index) {
        std::string line;
        for (const wchar_t* character = arguments[index]; *character; ++character) {
            if (*character < 0x80) {
                line += static_cast<char>(*character);
            } else {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(*character));
                line += escaped;
            }
        }
        write(STD_OUTPUT_HANDLE, line + "\r\n");
    }
    LocalFree(arguments);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const int number = argc > 2 ? std::atoi(argv[2]) : 0;
    if (mode == "long") {
        printLong(number);
    } else if (mode == "umlauts") {
        write(STD_OUTPUT_HANDLE, "a" + std::string(static_cast<size_t>(number), '\xFC'));
    } else if (mode == "slow") {
        write(STD_OUTPUT_HANDLE, "first\r\n");
        Sleep(1000);
        write(STD_OUTPUT_HANDLE, "second\r\n");
    } else if (mode == "trickle") {
        trickle(number, static_cast<DWORD>(argc > 3 ? std::atoi(argv[3]) : 0));
    } else if (mode == "mixed") {
        write(STD_OUTPUT_HANDLE, "out 1\r\n");
        write(STD_ERROR_HANDLE, "err 2\r\n");
        write(STD_OUTPUT_HANDLE, "out 3\r\n");
        write(STD_ERROR_HANDLE, "err Gr\xFC\xDF" "e\r\n");
    } else if (mode == "startup") {
        reportStartup();
    } else if (mode == "exit") {
        write(STD_ERROR_HANDLE, "ending with " + std::to_string(number) + "\r\n");
        return number;
    } else if (mode == "helper") {
        return startHelper(L"linger 30000");
    } else if (mode == "hangs") {
        write(STD_OUTPUT_HANDLE, "child " + std::to_string(GetCurrentProcessId()) + "\r\n");
        startHelper(L"linger 30000");
        Sleep(30000);
    } else if (mode == "flooder") {
        return startHelper(L"flood");
    } else if (mode == "flood") {
        flood();
    } else if (mode == "linger") {
        Sleep(static_cast<DWORD>(number));
    } else if (mode == "closing") {
        closeOutput();
    } else if (mode == "fileexists") {
        reportFileExists(argc > 2 ? argv[2] : "");
    } else if (mode == "widearguments") {
        printWideArguments();
    }
    return 0;
}
