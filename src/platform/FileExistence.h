#pragma once

#include <string>

namespace korvel::platform {

// Whether a file exists at a path: true only for a file, never for a folder.
class FileExistence {
public:
    virtual ~FileExistence() = default;
    virtual bool fileExists(const std::string& path) const = 0;
};

}  // namespace korvel::platform
