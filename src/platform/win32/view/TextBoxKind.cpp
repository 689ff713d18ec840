/*
 * Gives a text box its native side and carries text, selection, focus and key presses between that
 * side and the model. A design that is both multi-line and read-only becomes an output text view
 * with a handler object; other designs become a system edit control. The model's changes arrive
 * through mirror, the user's come back through command, and typed characters pass the subclass
 * that setUp installs.
 */
#include "platform/win32/view/NativeKinds.h"

#include <commctrl.h>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/textview/OutputTextView.h"

namespace korvel::win32 {
namespace {

// An edit control is far too slow for long output appended piece by piece.
bool showsOutput(const ui::ControlDesign& design) { return design.multiLine && design.readOnly; }

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One more than the length, because GetWindowTextW also writes a terminating null. The
    // reported length may exceed the real one, so the text is cut to what was copied.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied));
    return text;
}

// Each typed character goes through the model's KeyPress first, which may change or discard it.
LRESULT CALLBACK keyPressSubclass(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                  DWORD_PTR data) {
    if (message == WM_CHAR) {
        auto* control = reinterpret_cast<ui::Control*>(data);
        const int passed = control->keyPress(static_cast<int>(wParam));
        // Returning without DefSubclassProc drops the character. Otherwise the model's answer
        // replaces it: 65 returned for a typed 97 makes the edit insert "A" instead of "a".
        if (passed == 0) return 0;
        wParam = static_cast<WPARAM>(passed);
    } else if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the last message a window gets, so the subclass goes here; the message
        // itself is still passed on below.
        RemoveWindowSubclass(edit, keyPressSubclass, id);
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

// Has no fields, so one constant instance can be shared; what belongs to a single box is kept in
// its NativeControl.
class TextBoxKind final : public NativeKind {
public:
    NativeClass nativeClass(const ui::ControlDesign& design) const override {
        const DWORD border = design.border ? static_cast<DWORD>(WS_EX_CLIENTEDGE) : 0u;
        if (showsOutput(design)) {
            const DWORD scrollBar = design.verticalScrollBar ? WS_VSCROLL : 0u;
            return {outputTextViewClassName, childStyle | WS_TABSTOP | scrollBar, border};
        }
        DWORD style = childStyle | WS_TABSTOP | ES_LEFT;
        if (design.multiLine) {
            style |= ES_MULTILINE | ES_WANTRETURN;
        } else {
            // Without this style a single-line edit accepts no more text than fits its width.
            style |= ES_AUTOHSCROLL;
        }
        if (design.verticalScrollBar) style |= WS_VSCROLL | ES_AUTOVSCROLL;
        if (design.readOnly) style |= ES_READONLY;
        return {WC_EDITW, style, border};
    }

    void prepare(NativeControl& native, GdiCache& /*cache*/, int /*dpi*/) const override {
        // Must use the same test as nativeClass: mirror takes the presence of a handler as proof
        // that it is an OutputTextView and casts without checking.
        if (showsOutput(native.model->design())) native.handler = std::make_unique<OutputTextView>(*native.model);
    }

    void setUp(NativeControl& native, const RECT& /*place*/) const override {
        const int maxLength = native.model->design().maxLength;
        // A maxLength of zero leaves the control's default limit in place.
        if (maxLength > 0) SendMessageW(native.handle, EM_LIMITTEXT, maxLength, 0);
        SetWindowSubclass(native.handle, keyPressSubclass, native.id, reinterpret_cast<DWORD_PTR>(native.model));
    }

    void mirror(NativeControl& native, ui::ControlProperty property) const override {
        if (!native.handle) return;
        if (native.handler) {
            static_cast<OutputTextView&>(*native.handler).mirror(property);
            return;
        }
        NativeKind::mirror(native, property);
        if (property == ui::ControlProperty::Selection) {
            const ui::Control& control = *native.model;
            const auto start = static_cast<size_t>(control.selectionStart());
            const auto end = start + static_cast<size_t>(control.selectionLength());
            // EM_SETSEL wants two positions in UTF-16 units, not a start and a length: start 2
            // with length 3 gives the end 5, and both are then converted against the model's text.
            SendMessageW(native.handle, EM_SETSEL, static_cast<WPARAM>(utf16Offset(control.text(), start)),
                         utf16Offset(control.text(), end));
        }
    }

    void command(NativeControl& native, UINT code) const override {
        ui::Control& control = *native.model;
        if (code == EN_CHANGE) {
            // Our own mirroring also raises EN_CHANGE; it shows the model's text already.
            std::string text = toUtf8(windowText(native.handle));
            if (text != control.text()) control.userSetText(std::move(text));
        } else if (code == EN_SETFOCUS) {
            control.gotFocus();
        } else if (code == EN_KILLFOCUS) {
            control.validate();
            control.lostFocus();
        }
    }

    ui::Colour usualBackColour(const ui::Control& control) const override {
        return control.enabled() ? ui::systemWindow : ui::systemButtonFace;
    }
};

constexpr TextBoxKind textBox;

}  // namespace

// Bound to a constant object, the reference is set before any code runs, so other static
// initialisers can use it.
const NativeKind& textBoxKind = textBox;

}  // namespace korvel::win32
