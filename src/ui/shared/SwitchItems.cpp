/*
 * Clicks flip the flags through Module1's setters, while a separate pass copies the flags into the
 * items' values.
 */
#include "ui/shared/SwitchItems.h"

#include "model/Window.h"
#include "ui/shared/Module1.h"
#include "ui/shared/TraceLogSetting.h"

namespace korvel::ui {

void wireSwitchItems(Window& window, Module1& module1, const Services& services) {
    window["compileOnSave"].Click = [&module1] { module1.setCompileOnSave(!module1.compileOnSave); };
    window["closePreviousMovie"].Click = [&module1] { module1.setClosePreviousMovie(!module1.closePreviousMovie); };
    window["enableTraceLog"].Click = [&services] { offerTraceLog(services); };
    // The handlers touch no tick themselves, so the flags are shown once here; a later change
    // needs tickSwitchItems for each window that has the items.
    tickSwitchItems(window, module1);
}

void tickSwitchItems(Window& window, const Module1& module1) {
    window["compileOnSave"].setValue(module1.compileOnSave ? 1 : 0);
    window["closePreviousMovie"].setValue(module1.closePreviousMovie ? 1 : 0);
}

}  // namespace korvel::ui
