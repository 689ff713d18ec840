#pragma once

#include <windows.h>

#include <objidl.h>

#include <string>
#include <vector>

#include "platform/win32/base/ComObject.h"

namespace korvel::e2e {

using win32::ComObject;
using win32::ComReference;

// What a dragged data object carries: one block of bytes for each clipboard format.
struct DragData {
    struct Format {
        CLIPFORMAT format;
        std::vector<char> bytes;
    };
    std::vector<Format> formats;
};

// A file list as the file manager drags it (CF_HDROP: DROPFILES and wide names).
DragData fileList(const std::vector<std::string>& paths);
// A text selection as an editor drags it (CF_UNICODETEXT).
DragData textSelection(const std::string& text);

// A data object that hands out a copy of its bytes in global memory on every request.
ComReference<IDataObject> makeDataObject(DragData data);

}  // namespace korvel::e2e
