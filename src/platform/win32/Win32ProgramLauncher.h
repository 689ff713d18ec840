#pragma once

#include "ui/model/ProgramLauncher.h"

namespace korvel::win32 {

class Win32ProgramLauncher : public ui::ProgramLauncher {
public:
    std::optional<std::string> start(const std::string& commandLine) override;
};

// The system's text for an error code, without its trailing line break.
std::string systemErrorText(unsigned long errorCode);

}  // namespace korvel::win32
