#pragma once

#include <string>

namespace korvel::platform {

// Whether a file or a folder exists at a path; a file is never a folder.
class FileExistence {
public:
    virtual ~FileExistence() = default;
    virtual bool fileExists(const std::string& path) const = 0;
    virtual bool folderExists(const std::string& path) const = 0;
};

}  // namespace korvel::platform
