// Stand-in compiler. Records its command line (see StandinIo.h), then follows the script in the
// file named by KORVEL_STANDIN_SCRIPT, one instruction a line, in order:
//   err TEXT    prints TEXT and CR LF to standard error, where the compiler writes its messages
//   errcr TEXT  prints TEXT and a CR alone to standard error, as a progress line does
//   out TEXT    prints TEXT and CR LF to standard output
//   sleep N     waits N milliseconds, as a compiler that prints while it works
//   exit N      ends with exit code N (default 0)
//   noswf       does not write the SWF file
//   readinput   reads standard input until it ends
//   helper      starts a helper that prints "helper alive" and CR LF to the inherited standard
//               error every 100 ms until that fails (it logs no command line)
//   hang        waits for good
//   trickle N MS  prints N dots to standard error, one each MS milliseconds, as a slow compiler
//               that reports its progress does
//   crash       ends with an access violation
// TEXT is passed on byte for byte, escape sequences and all. Unless told otherwise it writes a
// small SWF file to the path after -swf. Without a script it prints nothing, writes the SWF file
// and ends with 0.
#include <cstdlib>

#include "StandinIo.h"

namespace {

// The path after -swf, quoted or not.
std::wstring swfPath() {
    const std::wstring_view commandLine = GetCommandLineW();
    const size_t option = commandLine.find(L" -swf ");
    if (option == std::wstring_view::npos) return {};
    std::wstring_view rest = commandLine.substr(option + 6);
    const wchar_t end = rest.starts_with(L'"') ? L'"' : L' ';
    if (end == L'"') rest.remove_prefix(1);
    return std::wstring(rest.substr(0, rest.find(end)));
}

void writeSwf(const std::wstring& path) {
    if (path.empty()) return;
    // Signature, version 7, file length 8: an uncompressed header and nothing more.
    static constexpr char header[] = {'F', 'W', 'S', 7, 8, 0, 0, 0};
    std::ofstream(path.c_str(), std::ios::binary).write(header, sizeof header);
}

constexpr const wchar_t* helperVariable = L"KORVEL_STANDIN_HELPER";

void readInputToItsEnd() {
    char buffer[4096];
    DWORD bytesRead = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &bytesRead, nullptr) && bytesRead > 0) {
    }
}

// The helper is this program again, told so by its environment, which it inherits.
void startHelper() {
    SetEnvironmentVariableW(helperVariable, L"1");
    standin::startCopySharingOutput(L"");
    SetEnvironmentVariableW(helperVariable, nullptr);
}

int helperLoop() {
    const std::string line = "helper alive\r\n";
    DWORD written = 0;
    while (WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
                     nullptr)) {
        Sleep(100);
    }
    return 0;
}

void trickle(int count, DWORD milliseconds) {
    for (int written = 0; written < count; ++written) {
        standin::write(STD_ERROR_HANDLE, ".");
        Sleep(milliseconds);
    }
}

void crash() {
    // No debugger and no crash dialog (Wine starts one whatever the error mode): the process just
    // ends with the exception's code, as a crash does where nobody reports it.
    SetUnhandledExceptionFilter([](EXCEPTION_POINTERS*) -> LONG { return EXCEPTION_EXECUTE_HANDLER; });
    *static_cast<volatile int*>(nullptr) = 0;
}

}  // namespace

int main() {
    if (!standin::environment(helperVariable).empty()) return helperLoop();
    standin::logCommandLine();
    int exitCode = 0;
    bool writesSwf = true;
    const std::wstring scriptPath = standin::environment(L"KORVEL_STANDIN_SCRIPT");
    std::ifstream script(scriptPath.c_str(), std::ios::binary);
    for (std::string line; !scriptPath.empty() && std::getline(script, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view instruction(line);
        if (instruction.starts_with("err ")) {
            standin::write(STD_ERROR_HANDLE, line.substr(4) + "\r\n");
        } else if (instruction.starts_with("out ")) {
            standin::write(STD_OUTPUT_HANDLE, line.substr(4) + "\r\n");
        } else if (instruction.starts_with("sleep ")) {
            Sleep(static_cast<DWORD>(std::atoi(line.c_str() + 6)));
        } else if (instruction.starts_with("exit ")) {
            exitCode = std::atoi(line.c_str() + 5);
        } else if (instruction.starts_with("errcr ")) {
            standin::write(STD_ERROR_HANDLE, line.substr(6) + "\r");
        } else if (instruction == "noswf") {
            writesSwf = false;
        } else if (instruction == "readinput") {
            readInputToItsEnd();
        } else if (instruction == "helper") {
            startHelper();
        } else if (instruction == "hang") {
            Sleep(INFINITE);
        } else if (instruction.starts_with("trickle ")) {
            char* end = nullptr;
            const long count = std::strtol(line.c_str() + 8, &end, 10);
            trickle(static_cast<int>(count), static_cast<DWORD>(std::strtoul(end, nullptr, 10)));
        } else if (instruction == "crash") {
            crash();
        }
    }
    if (writesSwf) writeSwf(swfPath());
    return exitCode;
}
