#pragma once

#include <string>

namespace korvel::e2e {

// Counts the beeps of every program on the display while it lives: under Wine a MessageBeep is
// an X bell, which the Linux program named by KORVEL_BELL_COUNTER (tests/bell) counts into a file.
class BellCounter {
public:
    // Starts the counter and waits until it listens.
    BellCounter();
    // Removes the count file, which ends the counter.
    ~BellCounter();
    BellCounter(const BellCounter&) = delete;
    BellCounter& operator=(const BellCounter&) = delete;

    // Empty when the counter listens, else what went wrong.
    const std::string& problem() const { return problem_; }
    // Bells rung since it started listening; -1 when the count cannot be read.
    int bells() const;

private:
    std::wstring countFile_;
    std::string problem_;
};

}  // namespace korvel::e2e
