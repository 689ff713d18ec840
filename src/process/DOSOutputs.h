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
    // Everything the last run captured, while CollectOutputs is on; else empty.
    virtual std::string Outputs() const = 0;
    // Runs `commandLine` (or the stored one when empty) and returns what Outputs() then gives;
    // the empty text when no program could be started.
    virtual std::string ExecuteCommand(const std::string& commandLine = {}) = 0;
    // The exit code of the last started program, when it had ended once its output ended.
    virtual std::optional<unsigned long> ExitCode() const = 0;
    // Ends the run in progress with its program and every process that started: called from
    // what KeepAnswering handles, the run then returns at once. Does nothing between runs.
    virtual void cancel() = 0;
    // Whether the last run was ended by cancel().
    virtual bool cancelled() const = 0;

    // Whether runs keep the whole text for Outputs(); a receiver that keeps the pieces itself
    // turns it off, so that the text is not held twice.
    bool CollectOutputs = true;

    // Raised once per piece of at most 256 bytes that never splits a character, the last time
    // with an empty piece.
    std::function<void(const std::string& CommandOutputs)> ReceiveOutputs;
    // When set, wraps the raising of the pieces of each block that arrived at once, so that a
    // receiver can show them together: it must call `raisePieces` once.
    std::function<void(const std::function<void()>& raisePieces)> ReceiveBlock;
    // When set, a run calls it while it waits for output and a few times a second while output
    // flows, so that the program's windows go on answering; false means the program is ending,
    // and the run is then cancelled.
    std::function<bool()> KeepAnswering;
};

}  // namespace korvel::process
