#pragma once

#include "platform/DebugPlayerConfigFile.h"

namespace korvel::win32 {

// %USERPROFILE%\mm.cfg, where debug Flash Players before 9 look for it.
class Win32DebugPlayerConfigFile : public platform::DebugPlayerConfigFile {
public:
    std::string path() const override;
    std::optional<std::string> read() const override;
    bool write(const std::string& bytes) override;
};

}  // namespace korvel::win32
