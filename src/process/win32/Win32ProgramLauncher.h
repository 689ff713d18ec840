#pragma once

#include "process/ProgramLauncher.h"

namespace korvel::process {

class Win32ProgramLauncher : public ProgramLauncher {
public:
    std::optional<std::string> start(const std::string& commandLine) override;
    FileEditing editFile(const std::string& path) override;
};

}  // namespace korvel::process
