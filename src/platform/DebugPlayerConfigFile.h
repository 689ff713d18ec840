#pragma once

#include <optional>
#include <string>

namespace korvel::platform {

// The debug Flash Player's settings file, mm.cfg in the user's profile folder.
class DebugPlayerConfigFile {
public:
    virtual ~DebugPlayerConfigFile() = default;
    virtual std::string path() const = 0;
    // Its bytes as they are; none when there is no such file or it cannot be read.
    virtual std::optional<std::string> read() const = 0;
    // Replaces its bytes; false when it could not be written.
    virtual bool write(const std::string& bytes) = 0;
};

}  // namespace korvel::platform
