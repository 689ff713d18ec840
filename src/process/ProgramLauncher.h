#pragma once

#include <optional>
#include <string>

#include "process/TraceLines.h"

namespace korvel::process {

// What came of opening a file for editing.
struct FileEditing {
    enum class Outcome {
        Opened,
        // The type has no edit action, and its open action could run the file (see OpenAction.h).
        Refused,
        Failed,
    };
    Outcome outcome = Outcome::Opened;
    std::string reason;  // the system's, when it failed
};

// Starts a program from a command line, its window shown normally, without waiting for it.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // The system's reason when the program could not be started.
    virtual std::optional<std::string> start(const std::string& commandLine) = 0;
    // Opens a file with the system's edit action for its type, or its open action when the type
    // has no edit action and that action cannot run the file.
    virtual FileEditing editFile(const std::string& path) = 0;

    // Starts a movie's player as start() does, with its standard output and error going to a file,
    // and follows that file and the debug player's log while the player runs, handing `receive`
    // what the movie traces from then on. The player started before is followed no longer; so is
    // this one once the launcher goes, and it runs on.
    virtual std::optional<std::string> startPlayer(const std::string& commandLine, TraceReceiver receive) = 0;
    // Asks the player started last, when it still runs, to close its windows; it is never ended.
    virtual void closeLastPlayer() = 0;
};

}  // namespace korvel::process
