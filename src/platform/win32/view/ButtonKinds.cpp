#include "platform/win32/view/NativeKinds.h"

#include <commctrl.h>


namespace korvel::win32 {
namespace {

// The kinds made from the BUTTON class; a click (or BM_CLICK) reaches the model as a user's click.
class ButtonFamilyKind : public NativeKind {
public:
    constexpr explicit ButtonFamilyKind(DWORD style, DWORD extendedStyle = 0)
        : style_(style), extendedStyle_(extendedStyle) {}
    NativeClass nativeClass(const ui::ControlDesign& /*design*/) const override {
        return {WC_BUTTONW, childStyle | style_, extendedStyle_};
    }
    void command(NativeControl& native, UINT code) const override {
        if (code == BN_CLICKED) native.model->userClick();
    }

private:
    DWORD style_;
    DWORD extendedStyle_;
};

// Check boxes and option buttons show the model's value as their check.
class CheckKind : public ButtonFamilyKind {
public:
    using ButtonFamilyKind::ButtonFamilyKind;
    void setUp(NativeControl& native, const RECT& /*place*/) const override { showCheck(native); }
    void mirror(NativeControl& native, ui::ControlProperty property) const override {
        NativeKind::mirror(native, property);
        if (property == ui::ControlProperty::Value && native.handle) showCheck(native);
    }

private:
    static void showCheck(const NativeControl& native) {
        SendMessageW(native.handle, BM_SETCHECK, native.model->value() == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    }
};

class CheckBoxKind final : public CheckKind {
public:
    using CheckKind::CheckKind;
    NativeClass nativeClass(const ui::ControlDesign& design) const override {
        NativeClass checkBoxClass = CheckKind::nativeClass(design);
        if (design.wordWrap) checkBoxClass.style |= BS_MULTILINE;
        return checkBoxClass;
    }
};

class PictureButtonKind final : public ButtonFamilyKind {
public:
    using ButtonFamilyKind::ButtonFamilyKind;
    void showPicture(NativeControl& native) const override {
        SendMessageW(native.handle, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(native.icon));
    }
};

// A group box paints only its border and caption. Left transparent, so that what lies below shows
// through, it is painted over whenever that repaints and Wine does not paint it again; opaque, it
// fills its inside with its own back colour, and what it holds lies above it.
LRESULT CALLBACK opaqueFrameSubclass(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR /*data*/) {
    if (message == WM_ERASEBKGND) {
        const auto dc = reinterpret_cast<HDC>(wParam);
        const auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(GetParent(frame), WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(frame)));
        RECT inside;
        GetClientRect(frame, &inside);
        FillRect(dc, &inside, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(frame, opaqueFrameSubclass, id);
    return DefSubclassProc(frame, message, wParam, lParam);
}

// A frame is drawn, never clicked; it lies below what it holds.
class FrameKind final : public ButtonFamilyKind {
public:
    using ButtonFamilyKind::ButtonFamilyKind;
    void setUp(NativeControl& native, const RECT& /*place*/) const override {
        SetWindowSubclass(native.handle, opaqueFrameSubclass, native.id, 0);
    }
    void command(NativeControl& /*native*/, UINT /*code*/) const override {}
    Stacking stacking() const override { return Stacking::BelowContents; }
};

constexpr CheckBoxKind checkBox{WS_TABSTOP | BS_CHECKBOX};
constexpr CheckKind optionButton{WS_TABSTOP | BS_RADIOBUTTON};
constexpr ButtonFamilyKind button{WS_TABSTOP | BS_PUSHBUTTON};
constexpr PictureButtonKind pictureButton{WS_TABSTOP | BS_PUSHBUTTON | BS_ICON};
constexpr FrameKind frame{BS_GROUPBOX, 0};

}  // namespace

const NativeKind& checkBoxKind = checkBox;
const NativeKind& optionButtonKind = optionButton;
const NativeKind& buttonKind = button;
const NativeKind& pictureButtonKind = pictureButton;
const NativeKind& frameKind = frame;

}  // namespace korvel::win32
