#pragma once

namespace korvel::ui {

class Module1;
class Window;

// The six action buttons that the main window and the launch bar share by name: `open6` to
// `open8` compile and open, `openPlayer6` to `openPlayer8` open only.
void wirePlayerButtons(Window& window, Module1& module1);
// Shows the set of the mode and hides the other.
void showPlayerButtons(Window& window, bool openOnly);

}  // namespace korvel::ui
