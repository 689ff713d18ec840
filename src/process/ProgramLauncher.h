#pragma once

#include <optional>
#include <string>

namespace korvel::process {

// Starts a program from a command line, its window shown normally, without waiting for it.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // The system's reason when the program could not be started.
    virtual std::optional<std::string> start(const std::string& commandLine) = 0;
    // Opens a file with the system's edit action for its type, or its open action when the type
    // has no edit action; the system's reason when neither could be carried out.
    virtual std::optional<std::string> editFile(const std::string& path) = 0;
};

}  // namespace korvel::process
