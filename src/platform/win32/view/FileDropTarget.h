#pragma once

#include <windows.h>

#include <ole2.h>

#include "model/Control.h"
#include "platform/win32/base/ComObject.h"

namespace korvel::win32 {

// Makes a control a drop target while it lives: any dragged data may be dropped on it, and its
// model decides what the drop does, once the drag has ended.
class FileDropRegistration {
public:
    FileDropRegistration(HWND window, ui::Control& control);
    ~FileDropRegistration();
    FileDropRegistration(const FileDropRegistration&) = delete;
    FileDropRegistration& operator=(const FileDropRegistration&) = delete;

private:
    HWND window_;
    ComReference<IDropTarget> target_;
};

// The file list a data object carries (CF_HDROP), if it carries one.
ui::DropData dropDataOf(IDataObject* data);

}  // namespace korvel::win32
