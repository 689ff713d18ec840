#pragma once

#include "settings/StoredSetting.h"
#include "ui/shared/Services.h"

namespace korvel::ui {

// The editor that opens a source file at an error. Empty or absent: files open with the system's
// edit action for their type.
inline constexpr settings::SettingKey editorKey{"Settings", "editor", settings::SettingKind::Text};

// The "Editor command line" dialog of the output and the options window: asks for the editor's
// command line, takes only one whose program exists, and stores it.
void askEditorCommandLine(const Services& services);

}  // namespace korvel::ui
