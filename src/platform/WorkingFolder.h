#pragma once

#include <string>

namespace korvel::platform {

// The program's current folder, which the programs it runs start in.
class WorkingFolder {
public:
    virtual ~WorkingFolder() = default;
    virtual std::string current() const = 0;
};

}  // namespace korvel::platform
