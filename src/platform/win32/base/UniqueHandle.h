/*
 * Gives Win32 objects a single owner that can be moved but not copied. The template holds the
 * handle and calls its Close function when the handle is replaced or the owner dies; the aliases
 * pair each handle type with the call that frees it. Null stands for "nothing held" in all of
 * these aliases, so a CreateFile result of INVALID_HANDLE_VALUE must be sorted out before it is
 * handed over.
 */
#pragma once

#include <windows.h>

#include <utility>

namespace korvel::win32 {

// Owns one Win32 object and releases it with `Close` on every path.
template <typename Handle, auto Close, Handle Invalid = Handle{}>
class UniqueResource {
public:
    UniqueResource() = default;
    explicit UniqueResource(Handle handle) : handle_(handle) {}
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    UniqueResource(UniqueResource&& other) noexcept : handle_(other.release()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        // The other owner is emptied before this one closes its handle, so moving an object onto
        // itself keeps the handle.
        reset(other.release());
        return *this;
    }
    ~UniqueResource() { reset(); }

    Handle get() const { return handle_; }
    // For calls that return a handle through a pointer. What was held is closed first, as the call
    // will overwrite it.
    Handle* put() {
        reset();
        return &handle_;
    }
    explicit operator bool() const { return handle_ != Invalid; }
    // Gives up ownership without closing; the caller must now free the handle.
    Handle release() { return std::exchange(handle_, Invalid); }
    // Must not be given the handle already held, which would be closed and then kept.
    void reset(Handle handle = Invalid) {
        if (handle_ != Invalid) Close(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = Invalid;
};

inline void closeHandle(HANDLE handle) { ::CloseHandle(handle); }
inline void closeRegistryKey(HKEY key) { ::RegCloseKey(key); }
// The object must no longer be selected into a device context, or DeleteObject fails.
inline void deleteGdiObject(HGDIOBJ object) { ::DeleteObject(object); }
inline void destroyIcon(HICON icon) { ::DestroyIcon(icon); }
inline void destroyMenu(HMENU menu) { ::DestroyMenu(menu); }
inline void freeGlobal(HGLOBAL memory) { ::GlobalFree(memory); }
inline void freeLocal(HLOCAL memory) { ::LocalFree(memory); }
inline void deleteDeviceContext(HDC context) { ::DeleteDC(context); }
inline void deleteAtom(ATOM atom) { ::GlobalDeleteAtom(atom); }

using UniqueHandle = UniqueResource<HANDLE, closeHandle>;
using UniqueRegistryKey = UniqueResource<HKEY, closeRegistryKey>;
using UniqueGdiObject = UniqueResource<HGDIOBJ, deleteGdiObject>;
using UniqueIcon = UniqueResource<HICON, destroyIcon>;
using UniqueMenu = UniqueResource<HMENU, destroyMenu>;
using UniqueGlobal = UniqueResource<HGLOBAL, freeGlobal>;
// Memory the system allocated for the caller, such as FormatMessage's text.
using UniqueLocal = UniqueResource<HLOCAL, freeLocal>;
// A memory device context from CreateCompatibleDC.
using UniqueDeviceContext = UniqueResource<HDC, deleteDeviceContext>;

// The bitmaps that GetIconInfo makes for the caller.
struct IconBitmaps {
    UniqueGdiObject mask;
    // Empty for a black-and-white icon, whose mask holds both of its images.
    UniqueGdiObject colour;
};
inline IconBitmaps iconBitmaps(HICON icon) {
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) return {};
    return {UniqueGdiObject(info.hbmMask), UniqueGdiObject(info.hbmColor)};
}

}  // namespace korvel::win32
