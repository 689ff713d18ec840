#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korvel::platform {

// Follows the system's change notifications for folders and everything below them.
class FolderWatcher {
public:
    using Changed = std::function<void(const std::string& path)>;

    virtual ~FolderWatcher() = default;
    // Watches `folders` instead of those watched before (none: stops watching). `changed` gets
    // the path of each file written, made or renamed to there, on the program's own thread; a
    // folder that cannot be watched is left out.
    virtual void watch(const std::vector<std::string>& folders, Changed changed) = 0;
};

}  // namespace korvel::platform
