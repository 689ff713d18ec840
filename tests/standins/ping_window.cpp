// The plainest hand-off, the baseline of a second start: finds a top-level window by its class
// and title, sends it one message and ends; exit code 1 when there was no such window.
//   ping_window CLASS TITLE
#include <windows.h>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    HWND window = FindWindowA(argv[1], argv[2]);
    if (!window) return 1;
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 30000, &result);
    return 0;
}
