// Stand-in Flash Player: records its command line (see StandinIo.h). Without a player script it
// ends at once; with one, in the file named by KORVEL_PLAYER_SCRIPT, it follows it, one
// instruction a line, in order:
//   startlog      empties the debug log (made when missing) and keeps it open, as a debug player
//                 does when it starts: the file that TraceOutputFileName in %USERPROFILE%\mm.cfg
//                 names, else %APPDATA%\Macromedia\Flash Player\Logs\flashlog.txt
//   log TEXT      writes TEXT and CR LF to the debug log, as a trace of the movie
//   logpart TEXT  writes TEXT alone to the debug log: a line written in two steps
//   flood N R     writes N numbered lines to the debug log, R a second, in steps of 10 ms
//   out TEXT      writes TEXT and LF to standard output, as Ruffle's desktop player traces
//   sleep N       waits N milliseconds
//   window        shows a window (in the lower right corner, clear of Korvel's) until it gets a
//                 close message, which it records as "closed"
#include <cstdio>
#include <sstream>
#include <vector>

#include "BareWindow.h"
#include "StandinIo.h"

namespace {

std::wstring debugLogPath() {
    std::ifstream config((standin::environment(L"USERPROFILE") + L"\\mm.cfg").c_str(), std::ios::binary);
    const std::string key = "TraceOutputFileName=";
    for (std::string line; std::getline(config, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with(key)) {
            const std::string path = line.substr(key.size());
            std::wstring wide(path.size(), L'\0');
            wide.resize(MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(),
                                            static_cast<int>(wide.size())));
            return wide;
        }
    }
    const std::wstring folder = standin::environment(L"APPDATA") + L"\\Macromedia";
    for (const wchar_t* part : {L"", L"\\Flash Player", L"\\Flash Player\\Logs"}) {
        CreateDirectoryW((folder + part).c_str(), nullptr);
    }
    return folder + L"\\Flash Player\\Logs\\flashlog.txt";
}

HANDLE debugLog = INVALID_HANDLE_VALUE;

void writeLog(std::string_view bytes) {
    DWORD written = 0;
    WriteFile(debugLog, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void flood(int count, int perSecond) {
    constexpr int stepMilliseconds = 10;
    const int perStep = perSecond * stepMilliseconds / 1000;
    const ULONGLONG start = GetTickCount64();
    for (int written = 0, step = 1; written < count; ++step) {
        std::string lines;
        for (int line = 0; line < perStep && written < count; ++line) {
            char text[64];
            std::snprintf(text, sizeof text, "flood line %d of %d\r\n", ++written, count);
            lines += text;
        }
        writeLog(lines);
        const ULONGLONG due = start + static_cast<ULONGLONG>(step) * stepMilliseconds;
        const ULONGLONG now = GetTickCount64();
        if (due > now) Sleep(static_cast<DWORD>(due - now));
    }
}

LRESULT CALLBACK playerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        const std::wstring logPath = standin::environment(L"KORVEL_STANDIN_LOG");
        if (!logPath.empty()) std::ofstream(logPath.c_str(), std::ios::binary | std::ios::app) << "closed\n";
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

void showWindowUntilClosed() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = playerWindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"StandinPlayer";
    RegisterClassW(&windowClass);
    standin::showUntilClosed(CreateWindowExW(0, L"StandinPlayer", L"Stand-in player", WS_OVERLAPPEDWINDOW, 900, 700,
                                             240, 160, nullptr, nullptr, windowClass.hInstance, nullptr));
}

}  // namespace

int main() {
    standin::logCommandLine();
    const std::wstring scriptPath = standin::environment(L"KORVEL_PLAYER_SCRIPT");
    if (scriptPath.empty()) return 0;
    // Read whole first: the script is not held open while it runs.
    std::vector<std::string> script;
    {
        std::ifstream file(scriptPath.c_str(), std::ios::binary);
        for (std::string line; std::getline(file, line);) script.push_back(line);
    }
    for (std::string line : script) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t blank = line.find(' ');
        const std::string instruction = line.substr(0, blank);
        const std::string text = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (instruction == "startlog") {
            debugLog = CreateFileW(debugLogPath().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
        } else if (instruction == "log") {
            writeLog(text + "\r\n");
        } else if (instruction == "logpart") {
            writeLog(text);
        } else if (instruction == "flood") {
            std::istringstream numbers(text);
            int count = 0;
            int perSecond = 0;
            numbers >> count >> perSecond;
            flood(count, perSecond);
        } else if (instruction == "out") {
            standin::write(STD_OUTPUT_HANDLE, text + "\n");
        } else if (instruction == "sleep") {
            Sleep(static_cast<DWORD>(std::stoul(text)));
        } else if (instruction == "window") {
            showWindowUntilClosed();
        }
    }
    return 0;
}
