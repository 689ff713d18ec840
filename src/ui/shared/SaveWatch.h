#pragma once

#include <string>

#include "pipeline/SaveBursts.h"
#include "pipeline/WatchedSources.h"
#include "ui/shared/ProgramWindows.h"
#include "ui/shared/Services.h"

namespace korvel::ui {

class Module1;

// Compile on save: follows the change notifications of the source's folder and the class path
// folders, and runs the shortcut action once per burst of saves, on the options window's save
// timer, which ticks only while a save waits.
class SaveWatch {
public:
    SaveWatch(const Services& services, ProgramWindows& windows, Module1& module1);

    // Watches what the fields name now while `on`, else nothing; a save still waiting is dropped
    // when the switch goes off.
    void follow(bool on);
    void tick();

private:
    void saved(const std::string& path);

    const Services& services_;
    ProgramWindows& windows_;
    Module1& module1_;
    pipeline::SaveBursts bursts_;
    pipeline::WatchedSources watched_;
    bool watching_ = false;
};

}  // namespace korvel::ui
