/*
 * Walks outwards from a control through its named containers until a name is empty, adding up
 * offsets or testing visibility at each step; the container names must not form a cycle.
 */
#include "model/ControlGeometry.h"

#include "model/Window.h"

namespace korvel::ui {

Rect placeInWindow(const Control& control) {
    Rect place = control.place();
    for (std::string container = control.design().container; !container.empty();) {
        const Control& parent = control.owner()[container];
        place.left += parent.place().left;
        place.top += parent.place().top;
        container = parent.design().container;
    }
    return place;
}

bool shownOnScreen(const Control& control) {
    if (!control.visible()) return false;
    int tab = control.design().tab;
    for (std::string container = control.design().container; !container.empty();) {
        const Control& parent = control.owner()[container];
        if (!parent.visible()) return false;
        if (parent.kind() == ControlKind::TabStrip && parent.currentTab() != tab) return false;
        // From here on the tab to compare is the one this container stands on, not the control's
        // own.
        tab = parent.design().tab;
        container = parent.design().container;
    }
    return true;
}

}  // namespace korvel::ui
