#pragma once

#include <string>
#include <vector>

namespace korvel::e2e {

// What the starts of Korvel reached when, as they write it to the file that the environment
// variable KORVEL_STARTUP_TIMES names: set for the programs this process starts while this lives.
class StartupPhases {
public:
    StartupPhases();
    ~StartupPhases();
    StartupPhases(const StartupPhases&) = delete;
    StartupPhases& operator=(const StartupPhases&) = delete;

    // Waits until a start has marked `last`, then keeps what it marked up to there as one start's.
    void takeStart(const std::string& last);
    // Leaves the starts taken so far out of the figures.
    void forgetStarts() { starts_.clear(); }
    // The median of each step over the starts taken, with the median time since the process was
    // created, in the order of the first start's marks.
    void print(const char* what) const;

private:
    struct Mark {
        std::string reached;
        double sinceCreated;
    };
    std::wstring path_;
    std::vector<std::vector<Mark>> starts_;
    size_t linesTaken_ = 0;
};

}  // namespace korvel::e2e
