// The plainest follower of a file that another program writes, the baseline of the trace
// benchmark: waits for the file to exist, opens it with every sharing flag and reads it in blocks
// of 64 KB to its end, again each 100 ms (as often as Korvel looks), doing nothing with the bytes.
// Runs until it is ended.
//   file_reader PATH (in the ANSI code page)
#include <windows.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    HANDLE file = INVALID_HANDLE_VALUE;
    while (file == INVALID_HANDLE_VALUE) {
        file = CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) Sleep(50);
    }
    static char block[64 * 1024];
    for (;;) {
        DWORD bytesRead = 0;
        while (ReadFile(file, block, sizeof block, &bytesRead, nullptr) && bytesRead > 0) {
        }
        Sleep(100);
    }
}
