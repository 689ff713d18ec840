#include "platform/win32/view/NativeKinds.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "model/Keys.h"
#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {
namespace {

// The view shows and hides the controls on the tabs; the tab strip itself shows the current tab.
class TabStripKind final : public NativeKind {
public:
    NativeClass nativeClass(const ui::ControlDesign& /*design*/) const override {
        return {WC_TABCONTROLW, childStyle | WS_TABSTOP, 0};
    }
    void setUp(NativeControl& native, const RECT& /*place*/) const override {
        // Classic look: the themed body is lighter than the controls standing on it.
        SetWindowTheme(native.handle, L" ", L" ");
        int index = 0;
        for (const std::string& caption : native.model->design().items) {
            std::wstring text = toWide(caption);
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = text.data();
            SendMessageW(native.handle, TCM_INSERTITEMW, index++, reinterpret_cast<LPARAM>(&item));
        }
        showCurrentTab(native);
    }
    void mirror(NativeControl& native, ui::ControlProperty property) const override {
        NativeKind::mirror(native, property);
        if (property == ui::ControlProperty::CurrentTab && native.handle) showCurrentTab(native);
    }
    void notify(NativeControl& native, const NMHDR& header) const override {
        if (header.code == TCN_SELCHANGE) {
            native.model->userSetCurrentTab(static_cast<int>(SendMessageW(native.handle, TCM_GETCURSEL, 0, 0)));
        }
    }
    // As in the system's tabbed dialogs: Ctrl+Tab and Ctrl+PgDn the next tab, Ctrl+Shift+Tab and
    // Ctrl+PgUp the one before, around the ends, wherever the focus is in the window.
    bool windowKey(NativeControl& native, WPARAM key, int shift) const override {
        const int step = tabStep(key, shift);
        const auto count = static_cast<int>(native.model->items().size());
        if (step == 0 || count == 0) return false;
        native.model->setCurrentTab((native.model->currentTab() + step + count) % count);
        // A focused control hidden with its page gave the focus to the window: the strip takes
        // it, as after a click on a header.
        HWND focus = GetFocus();
        if (!focus || focus == native.window || !IsWindowVisible(focus)) SetFocus(native.handle);
        return true;
    }
    Stacking stacking() const override { return Stacking::Lowest; }

private:
    // +1 for a key to the next tab, -1 to the one before, 0 for any other.
    static int tabStep(WPARAM key, int shift) {
        const bool withShift = (shift & ui::shiftMask) != 0;
        if ((shift & ~ui::shiftMask) != ui::ctrlMask) return 0;
        if (key == VK_TAB) return withShift ? -1 : 1;
        if (withShift) return 0;
        if (key == VK_NEXT) return 1;
        return key == VK_PRIOR ? -1 : 0;
    }

    static void showCurrentTab(const NativeControl& native) {
        const int current = native.model->currentTab();
        SendMessageW(native.handle, TCM_SETCURSEL, current, 0);
        // The arrow keys move the selection without moving Wine's pressed mark, and a click
        // while another tab than the selected one is marked deselects rather than selects:
        // every header would take no click again. Only the tab shown is marked.
        const auto count = static_cast<int>(SendMessageW(native.handle, TCM_GETITEMCOUNT, 0, 0));
        for (int tab = 0; tab < count; ++tab) {
            TCITEMW item{};
            item.mask = TCIF_STATE;
            item.dwStateMask = TCIS_BUTTONPRESSED;
            item.dwState = tab == current ? TCIS_BUTTONPRESSED : 0;
            SendMessageW(native.handle, TCM_SETITEMW, tab, reinterpret_cast<LPARAM>(&item));
        }
    }
};

constexpr TabStripKind tabStrip;

}  // namespace

const NativeKind& tabStripKind = tabStrip;

}  // namespace korvel::win32
