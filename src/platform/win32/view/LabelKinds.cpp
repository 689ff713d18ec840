/*
 * Both kinds of label are system static controls that lie below the other controls; the link label
 * also reports clicks to its model.
 */
#include "platform/win32/view/NativeKinds.h"

#include <commctrl.h>


namespace korvel::win32 {
namespace {

class LabelKind final : public BackgroundKind {
public:
    NativeClass nativeClass(const ui::ControlDesign& design) const override {
        // Without word wrap, text runs on in one line and is clipped at the edge, and only line
        // breaks in the text start a new one.
        return {WC_STATICW, childStyle | (design.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP), 0};
    }
};

// A label that is clicked like a link, under the hand cursor.
class LinkLabelKind final : public BackgroundKind {
public:
    NativeClass nativeClass(const ui::ControlDesign& /*design*/) const override {
        // A static control sends STN_CLICKED only with SS_NOTIFY; without it, command would hear
        // of no click.
        return {WC_STATICW, childStyle | SS_LEFTNOWORDWRAP | SS_NOTIFY, 0};
    }
    void command(NativeControl& native, UINT code) const override {
        if (code == STN_CLICKED) native.model->userClick();
    }
    const wchar_t* cursor() const override { return IDC_HAND; }
};

constexpr LabelKind label;
constexpr LinkLabelKind linkLabel;

}  // namespace

const NativeKind& labelKind = label;
const NativeKind& linkLabelKind = linkLabel;

}  // namespace korvel::win32
