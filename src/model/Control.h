#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ControlDesign.h"
#include "model/DropData.h"

namespace korvel::ui {

class Window;
class Control;

enum class ControlProperty {
    Text,
    TextAppended,
    Value,
    ListIndex,
    Enabled,
    Visible,
    ForeColour,
    FillColour,
    FillStyle,
    Font,
    Selection,
    CurrentTab,
    Place,
    Focus,  // not a property: the program asks for the keyboard focus
};

// The native side of a control: told of every change that code makes, so that it can mirror it.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void controlChanged(Control& control, ControlProperty property) = 0;
};

// A portable control: its state and its events. Setting a value in code runs the same handler a
// user's change runs, before the setter returns; the `user...` entry points are the native side
// reporting a change it already shows, so they run the handler without mirroring back.
class Control {
public:
    Control(Window& owner, ControlDesign design);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const ControlDesign& design() const { return design_; }
    const std::string& name() const { return design_.name; }
    ControlKind kind() const { return design_.kind; }
    Window& owner() const { return owner_; }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void userSetText(std::string text);
    // Appends without setting the whole text again; raises Change like a text change.
    void appendText(const std::string& piece);

    // Check box: 0, 1 or 2 (greyed). Option button: 1 when selected. Menu item: 1 when ticked;
    // a tick is only shown, no user changes it, so setting it raises nothing.
    int value() const { return value_; }
    void setValue(int value);
    bool checked() const { return value_ == 1; }

    int listIndex() const { return listIndex_; }
    void setListIndex(int index);
    void userSetListIndex(int index);
    const std::vector<std::string>& items() const { return design_.items; }
    std::string listText() const;  // the chosen item, empty when none

    int currentTab() const { return currentTab_; }
    void setCurrentTab(int tab);
    void userSetCurrentTab(int tab);

    // A timer is armed while enabled.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    Colour foreColour() const { return foreColour_; }
    void setForeColour(Colour colour);
    Colour fillColour() const { return fillColour_; }
    void setFillColour(Colour colour);
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);

    int selectionStart() const { return selectionStart_; }
    int selectionLength() const { return selectionLength_; }
    void setSelection(int start, int length);
    // The native side reports a selection the user made, which it shows already.
    void userSetSelection(int start, int length);

    const Rect& place() const { return place_; }
    void setPlace(Rect place);

    // Gives the control the keyboard focus, so that what the user types next lands there.
    void setFocus();

    // A user's click (or BM_CLICK): toggles a check box, selects an option button, then Click.
    void userClick();
    void userDoubleClick();
    // The native side's notifications.
    void elapse();
    void gotFocus();
    void lostFocus();
    bool validate();            // true: the focus may move on
    int keyPress(int keyAscii); // the character to pass on, 0 to discard it
    int drop(const DropData& data);  // the drop effect to report

    std::function<void()> Change;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> Timer;
    std::function<void(bool& cancel)> Validate;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(const DropData& data, int& effect)> OLEDragDrop;
    // A multi-line text box draws each line of its text for which this holds as a link.
    std::function<bool(std::string_view line)> IsLinkLine;

    void setObserver(ControlObserver* observer) { observer_ = observer; }

private:
    friend class HeldMirroring;
    void mirror(ControlProperty property);
    void releaseMirroring();
    static void raise(const std::function<void()>& event);
    void deselectGroupSiblings();

    Window& owner_;
    ControlDesign design_;
    ControlObserver* observer_ = nullptr;
    int mirroringHolds_ = 0;
    unsigned heldProperties_ = 0;  // one bit per ControlProperty changed while held
    std::string text_;
    int value_ = 0;
    int listIndex_ = -1;
    int currentTab_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    Colour foreColour_;
    Colour fillColour_;
    FillStyle fillStyle_;
    double fontSize_;
    int selectionStart_ = 0;
    int selectionLength_ = 0;
    Rect place_;
};

// While one exists, a control's changes reach its native side only when the last one ends, each
// changed property once, so that a burst of changes (many pieces of output) costs one update.
// Events run as usual meanwhile.
class HeldMirroring {
public:
    explicit HeldMirroring(Control& control) : control_(control) { ++control_.mirroringHolds_; }
    ~HeldMirroring() { control_.releaseMirroring(); }
    HeldMirroring(const HeldMirroring&) = delete;
    HeldMirroring& operator=(const HeldMirroring&) = delete;

private:
    Control& control_;
};

}  // namespace korvel::ui
