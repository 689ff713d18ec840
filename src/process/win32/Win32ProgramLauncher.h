#pragma once

#include "process/ProgramLauncher.h"

namespace korvel::process {

class Win32ProgramLauncher : public ProgramLauncher {
public:
    std::optional<std::string> start(const std::string& commandLine) override;
    FileEditing editFile(const std::string& path) override;
};

// The system's text for an error code, without its trailing line break.
std::string systemErrorText(unsigned long errorCode);

}  // namespace korvel::process
