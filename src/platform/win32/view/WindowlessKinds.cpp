#include "platform/win32/view/NativeKinds.h"

#include "platform/win32/view/MenuBar.h"

namespace korvel::win32 {
namespace {

// A timer ticks on its window's timer of the control's id while it is enabled.
class TimerKind final : public NativeKind {
public:
    void mirror(NativeControl& native, ui::ControlProperty property) const override {
        if (property != ui::ControlProperty::Enabled) return;
        if (native.model->enabled()) {
            SetTimer(native.window, native.id, static_cast<UINT>(native.model->design().interval), nullptr);
        } else {
            KillTimer(native.window, native.id);
        }
    }
    void timerElapsed(NativeControl& native) const override { native.model->elapse(); }
    void close(NativeControl& native) const override { KillTimer(native.window, native.id); }
};

// Menus are made into the window's menu bar when the window is made.
class MenuKind final : public NativeKind {};

class MenuItemKind final : public NativeKind {
public:
    // An item of the menu bar or the system menu shows its tick; a context menu is made with its
    // ticks each time.
    void mirror(NativeControl& native, ui::ControlProperty property) const override {
        if (property != ui::ControlProperty::Value) return;
        const UINT tick = native.model->checked() ? MF_CHECKED : MF_UNCHECKED;
        CheckMenuItem(GetMenu(native.window), native.id, MF_BYCOMMAND | tick);
        tickSystemMenuItem(native.window, *native.model);
    }
    void command(NativeControl& native, UINT code) const override {
        if (code == 0) native.model->userClick();  // 0: from a menu, 1: from an accelerator
    }
};

constexpr TimerKind timer;
constexpr MenuKind menu;
constexpr MenuItemKind menuItem;

}  // namespace

const NativeKind& timerKind = timer;
const NativeKind& menuKind = menu;
const NativeKind& menuItemKind = menuItem;

}  // namespace korvel::win32
