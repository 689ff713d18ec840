#pragma once

#include <functional>
#include <optional>
#include <string>

namespace korvel::process {

// Runs one console program with standard output and standard error captured through one pipe,
// handing the text on piece by piece as it arrives.
class DOSOutputs {
public:
    virtual ~DOSOutputs() = default;

    virtual void setCommandLine(const std::string& DOSCommand) = 0;
    virtual std::string CommandLine() const = 0;
    virtual std::string Outputs() const = 0;
    // Runs `commandLine` (or the stored one when empty) and returns everything captured; the
    // empty text when no program could be started.
    virtual std::string ExecuteCommand(const std::string& commandLine = {}) = 0;
    // The exit code of the last started program, when it had ended once its output ended.
    virtual std::optional<unsigned long> ExitCode() const = 0;

    // Raised once per read, the last time with an empty piece.
    std::function<void(const std::string& CommandOutputs)> ReceiveOutputs;
};

}  // namespace korvel::process
