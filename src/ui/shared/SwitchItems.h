#pragma once

namespace korvel::ui {

class Module1;
class Window;
struct Services;

// The menu items that the options window's system menu and the output window's context menu
// share by name: the switches `compileOnSave` and `closePreviousMovie`, ticked while on, and the
// command `enableTraceLog`.
void wireSwitchItems(Window& window, Module1& module1, const Services& services);
void tickSwitchItems(Window& window, const Module1& module1);

}  // namespace korvel::ui
