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

    // Raised once per piece of at most 256 bytes that never splits a character, the last time
    // with an empty piece.
    std::function<void(const std::string& CommandOutputs)> ReceiveOutputs;
    // When set, wraps the raising of the pieces of each block that arrived at once, so that a
    // receiver can show them together: it must call `raisePieces` once.
    std::function<void(const std::function<void()>& raisePieces)> ReceiveBlock;
};

}  // namespace korvel::process
