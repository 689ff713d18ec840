/*
 * Starts one run at a time, once 300 ms pass without a save: saves at 1000 and 1200 give one run
 * from 1500.
 */
#include "pipeline/SaveBursts.h"

namespace korvel::pipeline {

void SaveBursts::saved(Time now) { lastSave_ = now; }

bool SaveBursts::runDue(Time now) {
    if (running_ || !lastSave_ || now - *lastSave_ < quietTime) return false;
    // Cleared at the start, so a save during the run counts for the next.
    lastSave_.reset();
    running_ = true;
    return true;
}

void SaveBursts::runEnded() { running_ = false; }

std::optional<SaveBursts::Time> SaveBursts::nextDue() const {
    if (!lastSave_) return std::nullopt;
    return *lastSave_ + quietTime;
}

}  // namespace korvel::pipeline
