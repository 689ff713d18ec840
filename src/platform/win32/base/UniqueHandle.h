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
        reset(other.release());
        return *this;
    }
    ~UniqueResource() { reset(); }

    Handle get() const { return handle_; }
    Handle* put() {
        reset();
        return &handle_;
    }
    explicit operator bool() const { return handle_ != Invalid; }
    Handle release() { return std::exchange(handle_, Invalid); }
    void reset(Handle handle = Invalid) {
        if (handle_ != Invalid) Close(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = Invalid;
};

inline void closeHandle(HANDLE handle) { ::CloseHandle(handle); }
inline void closeRegistryKey(HKEY key) { ::RegCloseKey(key); }
inline void deleteGdiObject(HGDIOBJ object) { ::DeleteObject(object); }
inline void destroyIcon(HICON icon) { ::DestroyIcon(icon); }
inline void deleteAtom(ATOM atom) { ::GlobalDeleteAtom(atom); }

using UniqueHandle = UniqueResource<HANDLE, closeHandle>;
using UniqueRegistryKey = UniqueResource<HKEY, closeRegistryKey>;
using UniqueGdiObject = UniqueResource<HGDIOBJ, deleteGdiObject>;
using UniqueIcon = UniqueResource<HICON, destroyIcon>;

}  // namespace korvel::win32
