#pragma once

#include <functional>
#include <memory>

#include "process/DOSOutputs.h"
#include "settings/SettingsStore.h"
#include "platform/MessageBoxService.h"
#include "process/ProgramLauncher.h"

namespace korvel::app {

// The platform services the windows and the pipeline use; Win32 in the program, doubles in tests.
struct Services {
    platform::MessageBoxService& messages;
    settings::SettingsStore& settings;
    process::ProgramLauncher& launcher;
    std::function<std::unique_ptr<process::DOSOutputs>()> makeRunner;
};

}  // namespace korvel::app
