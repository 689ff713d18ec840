#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "model/Control.h"
#include "platform/win32/base/UniqueHandle.h"
#include "platform/win32/base/WindowClass.h"
#include "platform/win32/view/FileDropTarget.h"

namespace korvel::win32 {

// The native side of one model control.
struct NativeControl {
    ui::Control* model = nullptr;
    HWND window = nullptr;  // the top-level window that holds the control
    HWND handle = nullptr;  // none for a kind without a window of its own
    UINT id = 0;            // the command and timer id
    bool made = false;      // its window made (or none to make); a control not on screen waits
    bool stacked = false;   // in its designed place among its window's controls
    HICON icon = nullptr;  // kept by the view for the program's life
    std::unique_ptr<MessageHandler> handler;  // for a window of a class of this program
    std::unique_ptr<FileDropRegistration> dropTarget;
};

// Shows the model's text; a label that sizes itself to its caption takes the new size.
void showText(const NativeControl& native);
void sizeToCaption(const NativeControl& native);
// The size of `text` drawn in `font`, in pixels: on one line, or wrapped at `wrapWidth`.
SIZE textSize(HFONT font, const std::string& text, bool oneLine, int wrapWidth);
// The size of a one-line caption in `font`, in pixels.
SIZE captionSize(HFONT font, const std::string& caption);

}  // namespace korvel::win32
