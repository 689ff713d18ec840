#pragma once

#include <windows.h>
#include <winternl.h>

#include <cstdint>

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

// Wine's GetGuiResources is a stub that answers 0; its GDI handle table is the process's own.
inline DWORD liveEntriesOfTheGdiTable() {
    constexpr size_t tableOffset = 0xF8;  // PEB.GdiSharedHandleTable on x64
    constexpr size_t tableSize = 0x10000;
    using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<QueryProcess>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION process{};
    if (!query || query(GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process, nullptr) != 0) return 0;
    const auto* peb = reinterpret_cast<const unsigned char*>(process.PebBaseAddress);
    const auto* table = *reinterpret_cast<const GdiHandleEntry* const*>(peb + tableOffset);
    DWORD live = 0;
    for (size_t index = 0; table && index < tableSize; ++index) live += table[index].type != 0;
    return live;
}

inline BOOL CALLBACK countWindow(HWND /*window*/, LPARAM count) {
    ++*reinterpret_cast<DWORD*>(count);
    return TRUE;
}

inline BOOL CALLBACK countWindowAndChildren(HWND window, LPARAM count) {
    countWindow(window, count);
    EnumChildWindows(window, countWindow, count);
    return TRUE;
}

}  // namespace detail

// What this process holds of GDI and USER objects. Where the platform gives no count (Wine),
// the live entries of the GDI handle table, and this thread's windows with their children.
struct GuiObjects {
    DWORD gdi = 0;
    DWORD user = 0;
};

inline GuiObjects guiObjectsOfThisProcess() {
    GuiObjects objects{GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
                       GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)};
    if (objects.gdi == 0) objects.gdi = detail::liveEntriesOfTheGdiTable();
    if (objects.user == 0) {
        EnumThreadWindows(GetCurrentThreadId(), detail::countWindowAndChildren,
                          reinterpret_cast<LPARAM>(&objects.user));
    }
    return objects;
}

}  // namespace korvel::support
