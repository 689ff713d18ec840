#pragma once

#include <chrono>
#include <optional>

namespace korvel::pipeline {

// When compile on save runs the shortcut action: once per burst of saves, as editors save a file
// in several steps, after a quiet time with no save. Saves while a run goes on lead to one more
// run after it; a run that fails waits, as any run, for the next save.
class SaveBursts {
public:
    using Time = std::chrono::milliseconds;  // on a clock that only goes forward
    static constexpr Time quietTime{300};

    void saved(Time now);
    // Whether the action is to run now; if so the run has begun, and ends with runEnded().
    bool runDue(Time now);
    void runEnded();
    // When runDue is next worth asking: none while no save waits for a run.
    std::optional<Time> nextDue() const;

private:
    std::optional<Time> lastSave_;  // of the saves no run has taken yet
    bool running_ = false;
};

}  // namespace korvel::pipeline
