#pragma once

#include <windows.h>

#include "model/Control.h"
#include "platform/win32/view/GdiCache.h"
#include "platform/win32/view/NativeControl.h"

namespace korvel::win32 {

// The window class and styles of a kind's native control.
struct NativeClass {
    const wchar_t* name = nullptr;  // none: the kind has no window of its own
    DWORD style = 0;
    DWORD extendedStyle = 0;
};

// Where a kind's controls go in the Z-order: as designed, labels, shapes and pictures lie below
// the other controls (later ones above earlier ones), frames below their contents, tab strips
// lowest; the other controls stand in the order designed.
enum class Stacking { AsCreated, BelowControls, BelowContents, Lowest };

// What one kind of control is on Win32: the generic view asks it for everything that differs
// between kinds. The defaults are what most kinds do.
class NativeKind {
public:
    // No class by default: the kind has no window of its own.
    virtual NativeClass nativeClass(const ui::ControlDesign& /*design*/) const { return {}; }
    // Before the window is made: what it shows, and the handler of a class of this program.
    virtual void prepare(NativeControl& /*native*/, GdiCache& /*cache*/, int /*dpi*/) const {}
    // After the window is made and its font set; `place` is the designed one in pixels.
    virtual void setUp(NativeControl& /*native*/, const RECT& /*place*/) const {}
    // The designed picture, drawn into `native.icon` once the control is first shown on screen.
    virtual void showPicture(NativeControl& /*native*/) const {}
    // The kind's part of mirroring a change that code made: a text change shows the text. The
    // view itself mirrors what all kinds share (enabled, visibility, colours, font, place).
    virtual void mirror(NativeControl& native, ui::ControlProperty property) const;
    // The native notifications, turned into model events.
    virtual void command(NativeControl& /*native*/, UINT /*code*/) const {}
    virtual void notify(NativeControl& /*native*/, const NMHDR& /*header*/) const {}
    virtual void timerElapsed(NativeControl& /*native*/) const {}
    // A key pressed anywhere in the control's window, before the focused control sees it, with
    // the model's modifier bits; true when the kind took it.
    virtual bool windowKey(NativeControl& /*native*/, WPARAM /*key*/, int /*shift*/) const { return false; }
    // The window is closing; its controls still exist.
    virtual void close(NativeControl& /*native*/) const {}
    // For WM_CTLCOLOR*: the back colour when the design gives none.
    virtual ui::Colour usualBackColour(const ui::Control& /*control*/) const { return ui::systemButtonFace; }
    // The cursor over the control, or nullptr for its class's own.
    virtual const wchar_t* cursor() const { return nullptr; }
    virtual Stacking stacking() const { return Stacking::AsCreated; }

protected:
    ~NativeKind() = default;
};

const NativeKind& nativeKind(ui::ControlKind kind);

}  // namespace korvel::win32
