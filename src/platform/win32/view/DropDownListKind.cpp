/*
 * Shows a model's list in a native combo box and keeps the selection the same on both sides. Items
 * are added once, in setUp, in the design's order, so a combo box index is also a model index.
 * Changes by code go through mirror to the box; the user's choices come back through command.
 */
#include "platform/win32/view/NativeKinds.h"

#include <commctrl.h>

#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {
namespace {

class DropDownListKind final : public NativeKind {
public:
    NativeClass nativeClass(const ui::ControlDesign& /*design*/) const override {
        return {WC_COMBOBOXW, childStyle | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    }
    void setUp(NativeControl& native, const RECT& place) const override {
        for (const std::string& item : native.model->design().items) {
            SendMessageW(native.handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(item).c_str()));
        }
        // The closed list is as high as designed: its selection field plus the 3-pixel edges.
        SendMessageW(native.handle, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), place.bottom - place.top - 6);
        // Selected only after the items are in: an index beyond the list clears the selection
        // instead.
        showListIndex(native);
    }
    void mirror(NativeControl& native, ui::ControlProperty property) const override {
        NativeKind::mirror(native, property);
        // Before the window is made there is nothing to select; setUp then reads the index as it
        // stands.
        if (property == ui::ControlProperty::ListIndex && native.handle) showListIndex(native);
    }
    void command(NativeControl& native, UINT code) const override {
        if (code == CBN_SELCHANGE) {
            native.model->userSetListIndex(static_cast<int>(SendMessageW(native.handle, CB_GETCURSEL, 0, 0)));
        }
    }

private:
    static void showListIndex(const NativeControl& native) {
        // CB_SETCURSEL sends no CBN_SELCHANGE, so a change made by code does not return as the
        // user's. An index of -1 clears the selection.
        SendMessageW(native.handle, CB_SETCURSEL, static_cast<WPARAM>(native.model->listIndex()), 0);
    }
};

constexpr DropDownListKind dropDownList;

}  // namespace

const NativeKind& dropDownListKind = dropDownList;

}  // namespace korvel::win32
