/*
 * Maps each WindowEdge to one field of the frame for reading and to one setter for writing, so
 * callers can handle the four numbers alike.
 */
#include "ui/shared/WindowEdges.h"

namespace korvel::ui {

int edgeOf(const Window& window, WindowEdge edge) {
    switch (edge) {
        case WindowEdge::Left:
            return window.frame().left;
        case WindowEdge::Top:
            return window.frame().top;
        case WindowEdge::Width:
            return window.frame().width;
        case WindowEdge::Height:
            return window.frame().height;
    }
    // Reached only by a value outside the four enumerators, as each case returns; setEdge does
    // nothing for such a value.
    return 0;
}

void setEdge(Window& window, WindowEdge edge, int twips) {
    switch (edge) {
        case WindowEdge::Left:
            window.setLeft(twips);
            break;
        case WindowEdge::Top:
            window.setTop(twips);
            break;
        case WindowEdge::Width:
            window.setWidth(twips);
            break;
        case WindowEdge::Height:
            window.setHeight(twips);
            break;
    }
}

}  // namespace korvel::ui
