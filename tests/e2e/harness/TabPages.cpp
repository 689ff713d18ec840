/*
 * Works the options window's tab strip from another process with tab control messages. Plain
 * numbers travel in the message itself, while a header's rectangle needs a buffer in the strip's
 * process.
 */
#include "harness/TabPages.h"

#include <commctrl.h>

#include "harness/Harness.h"

namespace korvel::e2e {

bool showTabPage(HWND form1, int tab) {
    HWND tabStrip = findControl(form1, "SSTab1");
    // TCM_SETCURFOCUS, unlike TCM_SETCURSEL, notifies the owner as a click does.
    SendMessageW(tabStrip, TCM_SETCURFOCUS, static_cast<WPARAM>(tab), 0);
    // The strip is asked which tab it shows, so true means that the change took place.
    return waitUntil([&] { return SendMessageW(tabStrip, TCM_GETCURSEL, 0, 0) == tab; });
}

int shownTab(HWND form1) {
    return static_cast<int>(SendMessageW(findControl(form1, "SSTab1"), TCM_GETCURSEL, 0, 0));
}

POINT tabHeaderCentre(HWND form1, int tab) {
    constexpr POINT unknown{-1, -1};
    HWND tabStrip = findControl(form1, "SSTab1");
    DWORD owner = 0;
    GetWindowThreadProcessId(tabStrip, &owner);
    const win32::UniqueHandle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, owner));
    if (!process) return unknown;
    // The strip writes the rectangle into memory of its own process: it is read back from there.
    void* remote = VirtualAllocEx(process.get(), nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!remote) return unknown;
    RECT header{};
    // The buffer is read once the strip reports success; until then it holds no rectangle.
    const bool known = SendMessageW(tabStrip, TCM_GETITEMRECT, static_cast<WPARAM>(tab),
                                    reinterpret_cast<LPARAM>(remote)) != 0 &&
                       ReadProcessMemory(process.get(), remote, &header, sizeof header, nullptr);
    // Freed before the result is looked at, so a failed query releases it too.
    VirtualFreeEx(process.get(), remote, 0, MEM_RELEASE);
    if (!known) return unknown;
    // Still relative to the strip: left 10 and right 70 give 40.
    POINT centre{(header.left + header.right) / 2, (header.top + header.bottom) / 2};
    ClientToScreen(tabStrip, &centre);
    return centre;
}

}  // namespace korvel::e2e
