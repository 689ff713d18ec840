#pragma once

#include <windows.h>

#include <ole2.h>

namespace korvel::win32 {

// The memory of a global memory handle, locked while this lives.
template <typename Data>
class LockedGlobal {
public:
    explicit LockedGlobal(HGLOBAL memory) : memory_(memory), data_(static_cast<Data*>(::GlobalLock(memory))) {}
    ~LockedGlobal() {
        if (data_) ::GlobalUnlock(memory_);
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;
    Data* get() const { return data_; }
    explicit operator bool() const { return data_ != nullptr; }

private:
    HGLOBAL memory_;
    Data* data_;
};

// The clipboard, open while this lives when it could be opened.
class OpenClipboardSession {
public:
    explicit OpenClipboardSession(HWND owner) : open_(::OpenClipboard(owner) != FALSE) {}
    ~OpenClipboardSession() {
        if (open_) ::CloseClipboard();
    }
    OpenClipboardSession(const OpenClipboardSession&) = delete;
    OpenClipboardSession& operator=(const OpenClipboardSession&) = delete;
    explicit operator bool() const { return open_; }

private:
    bool open_;
};

// OLE on the calling thread, as drag and drop needs it.
class OleSession {
public:
    OleSession() { ::OleInitialize(nullptr); }
    ~OleSession() { ::OleUninitialize(); }
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;
};

}  // namespace korvel::win32
