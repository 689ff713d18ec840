/*
 * Keeps a control's state and passes on its changes. A typical setter returns if nothing changes,
 * stores the value, mirrors it to the observer and then raises the event, so a handler sees the
 * new state. That early return also ends the recursion when a handler sets the same value again.
 * Entry points for text, list and selection changes made by the user leave out the mirroring.
 * Holds delay the mirroring alone, never the events.
 */
#include "model/Control.h"

#include <algorithm>
#include <utility>

#include "model/Colorful.h"
#include "model/Window.h"

namespace korvel::ui {

// The members below read the stored design, not the parameter, which has been moved from. This
// relies on the design being declared before them in the class.
Control::Control(Window& owner, ControlDesign design)
    : owner_(owner),
      design_(std::move(design)),
      text_(design_.caption),
      value_(design_.value),
      listIndex_(-1),
      enabled_(design_.enabled),
      visible_(design_.visible),
      foreColour_(design_.foreColour),
      fillColour_(design_.fillColour),
      fillStyle_(design_.fillStyle),
      fontSize_(design_.font.points),
      place_(design_.place) {}

// Under a hold a change is just noted as a bit, so ten appended pieces leave one bit. Without an
// observer it is dropped, and the state alone has changed.
void Control::mirror(ControlProperty property) {
    if (mirroringHolds_ > 0) {
        heldProperties_ |= 1u << static_cast<unsigned>(property);
    } else if (observer_) {
        observer_->controlChanged(*this, property);
    }
}

// Holds nest, and only the end of the outermost one sends anything. The bits are cleared before
// sending, so changes held anew by the observer start from an empty set. The loop ends at Focus,
// which must therefore remain the last property.
void Control::releaseMirroring() {
    if (--mirroringHolds_ > 0) return;
    const unsigned held = std::exchange(heldProperties_, 0u);
    // In the order of the properties: a text set again whole comes before what was appended to it.
    for (unsigned bit = 0; bit <= static_cast<unsigned>(ControlProperty::Focus); ++bit) {
        if (held & (1u << bit)) mirror(static_cast<ControlProperty>(bit));
    }
}

void Control::raise(const std::function<void()>& event) {
    if (event) event();
}

void Control::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    mirror(ControlProperty::Text);
    raise(Change);
}

void Control::userSetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    raise(Change);
}

// The observer learns that text was added but is not handed the piece itself.
void Control::appendText(const std::string& piece) {
    if (piece.empty()) return;
    text_ += piece;
    mirror(ControlProperty::TextAppended);
    raise(Change);
}

void Control::setValue(int value) {
    if (value == value_) return;
    value_ = value;
    mirror(ControlProperty::Value);
    // The siblings are cleared before Click runs, so its handler finds one option selected in the
    // group.
    if (kind() == ControlKind::OptionButton && value_ == 1) deselectGroupSiblings();
    if (kind() != ControlKind::MenuItem) raise(Click);
}

void Control::deselectGroupSiblings() {
    for (Control* sibling : owner_.controls()) {
        // A group is the option buttons of this window with the same container.
        if (sibling != this && sibling->kind() == ControlKind::OptionButton &&
            sibling->design().container == design_.container && sibling->value_ != 0) {
            // Written directly, because the setter would raise Click on a button that is merely
            // losing its selection.
            sibling->value_ = 0;
            sibling->mirror(ControlProperty::Value);
        }
    }
}

std::string Control::listText() const {
    // The setters accept any index, so the range is checked here; -1 means no choice.
    if (listIndex_ < 0 || listIndex_ >= static_cast<int>(design_.items.size())) return {};
    return design_.items[static_cast<size_t>(listIndex_)];
}

void Control::setListIndex(int index) {
    if (index == listIndex_) return;
    listIndex_ = index;
    mirror(ControlProperty::ListIndex);
    raise(Click);
}

void Control::userSetListIndex(int index) {
    if (index == listIndex_) return;
    listIndex_ = index;
    raise(Click);
}

void Control::setCurrentTab(int tab) {
    if (tab == currentTab_) return;
    currentTab_ = tab;
    mirror(ControlProperty::CurrentTab);
}

void Control::userSetCurrentTab(int tab) {
    if (tab == currentTab_) return;
    currentTab_ = tab;
    // The native tab strip shows the new tab already; its pages still follow the model.
    mirror(ControlProperty::CurrentTab);
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    mirror(ControlProperty::Enabled);
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    mirror(ControlProperty::Visible);
}

void Control::setForeColour(Colour colour) {
    if (colour == foreColour_) return;
    foreColour_ = colour;
    mirror(ControlProperty::ForeColour);
}

void Control::setFillColour(Colour colour) {
    if (colour == fillColour_) return;
    fillColour_ = colour;
    mirror(ControlProperty::FillColour);
}

void Control::setFillStyle(FillStyle style) {
    if (style == fillStyle_) return;
    fillStyle_ = style;
    mirror(ControlProperty::FillStyle);
}

void Control::setFontSize(double points) {
    if (points == fontSize_) return;
    fontSize_ = points;
    mirror(ControlProperty::Font);
}

// Mirrored even when the selection is unchanged, unlike most setters.
void Control::setSelection(int start, int length) {
    userSetSelection(start, length);
    mirror(ControlProperty::Selection);
}

void Control::userSetSelection(int start, int length) {
    const int size = static_cast<int>(text_.size());
    // The start is clamped first because the room for the length depends on it: in a text of 10
    // bytes, start 8 and length 5 become 8 and 2.
    selectionStart_ = std::clamp(start, 0, size);
    selectionLength_ = std::clamp(length, 0, size - selectionStart_);
}

void Control::setPlace(Rect place) {
    place_ = place;
    mirror(ControlProperty::Place);
}

// Check boxes and option buttons get their Click from the value setter, so none is raised here.
// Clicking an option that is already selected therefore raises nothing.
void Control::userClick() {
    switch (kind()) {
        case ControlKind::CheckBox:
            // A greyed box (2) becomes ticked, as does an empty one; a ticked one becomes empty.
            setValue(value_ == 1 ? 0 : 1);
            break;
        case ControlKind::OptionButton:
            setValue(1);
            break;
        case ControlKind::Colorful:
            // The colour changes before Click, so the handler reads the new fill.
            colorfulClicked(*this);
            raise(Click);
            break;
        default:
            raise(Click);
            break;
    }
}

// Stores nothing: the request goes straight to the observer, or waits for the end of a hold.
void Control::setFocus() { mirror(ControlProperty::Focus); }

void Control::userDoubleClick() { raise(DblClick); }

void Control::elapse() {
    // A tick that arrives after the timer was disabled is ignored.
    if (enabled_) raise(Timer);
}

void Control::gotFocus() {
    // The outline is recoloured before the program's handler runs, which can thus still override
    // it.
    if (kind() == ControlKind::Colorful) colorfulFocusChanged(*this, true);
    raise(GotFocus);
}

void Control::lostFocus() {
    if (kind() == ControlKind::Colorful) colorfulFocusChanged(*this, false);
    raise(LostFocus);
}

bool Control::validate() {
    bool cancel = false;
    // The handler refuses by setting its argument to true; without one the focus may move.
    if (Validate) Validate(cancel);
    return !cancel;
}

int Control::keyPress(int keyAscii) {
    // The handler can replace the character through its reference; without one it passes
    // unchanged.
    if (KeyPress) KeyPress(keyAscii);
    return keyAscii;
}

int Control::drop(const DropData& data) {
    // Stays 0 unless a handler sets an effect.
    int effect = 0;
    if (OLEDragDrop) OLEDragDrop(data, effect);
    return effect;
}

}  // namespace korvel::ui
