#pragma once

#include <windows.h>
#include <winternl.h>

#include <cstdint>
#include <vector>

namespace korvel::support {

namespace detail {

// An entry of the GDI handle table that the process environment block points to; a free entry
// has type 0.
struct GdiHandleEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);

// Wine's GetGuiResources is a stub that answers 0; its GDI handle table is each process's own,
// read here through the process handle so that it serves for another process as for this one.
inline DWORD liveEntriesOfTheGdiTable(HANDLE process) {
    constexpr size_t tableOffset = 0xF8;  // PEB.GdiSharedHandleTable on x64
    constexpr size_t tableSize = 0x10000;
    using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<QueryProcess>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basics{};
    if (!query || query(process, ProcessBasicInformation, &basics, sizeof basics, nullptr) != 0) return 0;
    const auto* peb = reinterpret_cast<const unsigned char*>(basics.PebBaseAddress);
    const void* tableAddress = nullptr;
    if (!ReadProcessMemory(process, peb + tableOffset, &tableAddress, sizeof tableAddress, nullptr) ||
        !tableAddress) {
        return 0;
    }
    std::vector<GdiHandleEntry> table(tableSize);
    if (!ReadProcessMemory(process, tableAddress, table.data(), table.size() * sizeof(GdiHandleEntry), nullptr)) {
        return 0;
    }
    DWORD live = 0;
    for (const GdiHandleEntry& entry : table) live += entry.type != 0;
    return live;
}

struct WindowCount {
    DWORD processId;
    DWORD windows = 0;
};

inline BOOL CALLBACK countWindow(HWND /*window*/, LPARAM count) {
    ++reinterpret_cast<WindowCount*>(count)->windows;
    return TRUE;
}

inline BOOL CALLBACK countProcessWindowAndChildren(HWND window, LPARAM count) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != reinterpret_cast<WindowCount*>(count)->processId) return TRUE;
    countWindow(window, count);
    EnumChildWindows(window, countWindow, count);
    return TRUE;
}

}  // namespace detail

// What a process holds of GDI and USER objects. Where the platform gives no count (Wine), the
// live entries of its GDI handle table, and its top-level windows with their children.
struct GuiObjects {
    DWORD gdi = 0;
    DWORD user = 0;
};

// `process` needs query and read rights, as the handle CreateProcess gives has.
inline GuiObjects guiObjectsOf(HANDLE process) {
    GuiObjects objects{GetGuiResources(process, GR_GDIOBJECTS), GetGuiResources(process, GR_USEROBJECTS)};
    if (objects.gdi == 0) objects.gdi = detail::liveEntriesOfTheGdiTable(process);
    if (objects.user == 0) {
        detail::WindowCount count{GetProcessId(process)};
        EnumWindows(detail::countProcessWindowAndChildren, reinterpret_cast<LPARAM>(&count));
        objects.user = count.windows;
    }
    return objects;
}

inline GuiObjects guiObjectsOfThisProcess() { return guiObjectsOf(GetCurrentProcess()); }

}  // namespace korvel::support
