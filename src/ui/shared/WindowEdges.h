#pragma once

#include "model/Window.h"

namespace korvel::ui {

// The four numbers of a window's place that the settings keep, in twips.
enum class WindowEdge { Left, Top, Width, Height };

int edgeOf(const Window& window, WindowEdge edge);
void setEdge(Window& window, WindowEdge edge, int twips);

}  // namespace korvel::ui
