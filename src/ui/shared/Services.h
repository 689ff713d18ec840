/*
 * Gathers references to services that are owned elsewhere, so whatever fills the struct must keep
 * them alive for as long as it is in use.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/Beeper.h"
#include "platform/CommonDialogs.h"
#include "platform/DebugPlayerConfigFile.h"
#include "platform/FileExistence.h"
#include "platform/FolderWatcher.h"
#include "platform/InstanceClaim.h"
#include "platform/MessageBoxService.h"
#include "platform/TextDialog.h"
#include "platform/WorkingFolder.h"
#include "process/DOSOutputs.h"
#include "process/ProgramLauncher.h"
#include "settings/SettingsStore.h"

namespace korvel::ui {

// The platform services the windows and the pipeline use; Win32 in the program, doubles in tests.
struct Services {
    // Reference members have to be bound when the struct is made and cannot be rebound, and an
    // initializer list without names must follow this order.
    platform::MessageBoxService& messages;
    settings::SettingsStore& settings;
    process::ProgramLauncher& launcher;
    // A factory, not a shared object: the caller owns the runner it gets through the unique_ptr.
    std::function<std::unique_ptr<process::DOSOutputs>()> makeRunner;
    platform::CommonDialogs& dialogs;
    platform::Beeper& beeper;
    const platform::FileExistence& files;
    platform::InstanceClaim& instanceClaim;
    platform::TextDialog& textDialog;
    const platform::WorkingFolder& workingFolder;
    platform::FolderWatcher& folderWatcher;
    platform::DebugPlayerConfigFile& debugPlayerConfig;
};

}  // namespace korvel::ui
