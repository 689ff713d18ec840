/*
 * Drives SaveBursts with invented times, so no test waits in real time. A save starts a quiet time
 * of 300 ms, and a later save starts it anew. When runDue answers true it also takes the waiting
 * save, and no further run may begin until runEnded is called. Saves made during a run are held
 * and lead to one more run.
 */
#include "pipeline/SaveBursts.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/CaseNames.h"

namespace korvel::pipeline {
namespace {

using Time = SaveBursts::Time;

struct BurstCase {
    const char* description;
    // In rising order, since the loop walks them with a single index. Times here are multiples of
    // 10, the step of the clock, so that runs start at exactly the expected times.
    std::vector<int> saves;      // ms on the scripted clock
    int runLength;               // how long each run takes, ms
    std::vector<int> runStarts;  // when the runs are to start, ms
};

void PrintTo(const BurstCase& burst, std::ostream* out) { *out << burst.description; }

class SaveBurstsTest : public ::testing::TestWithParam<BurstCase> {};

// The clock ticks by 10 ms, as the program's timer asks while a save waits; each run ends after
// its length.
TEST_P(SaveBurstsTest, RunsOncePerBurstAfterTheQuietTime) {
    const BurstCase& burst = GetParam();
    SaveBursts bursts;
    std::vector<int> runStarts;
    // -1 means that no run is going on.
    int runEnd = -1;
    size_t nextSave = 0;
    for (int now = 0; now <= 5000; now += 10) {
        // Ends a run before asking for the next one, so both can fall on the same tick: a run from
        // 400 that takes 1000 ms ends at 1400, and the held saves start theirs at 1400.
        if (runEnd >= 0 && now >= runEnd) {
            bursts.runEnded();
            runEnd = -1;
        }
        while (nextSave < burst.saves.size() && burst.saves[nextSave] <= now) {
            bursts.saved(Time{now});
            ++nextSave;
        }
        // Asking is not a plain query: true counts as the start of a run, so it must be paired
        // with a later runEnded.
        if (bursts.runDue(Time{now})) {
            EXPECT_EQ(runEnd, -1) << "a run began while one was going on, at " << now;
            runStarts.push_back(now);
            runEnd = now + burst.runLength;
        }
    }
    EXPECT_EQ(runStarts, burst.runStarts);
    EXPECT_EQ(bursts.nextDue(), std::nullopt) << "a save still waits";
}

// Saves at 100, 110, 150 and 260 give one run at 260 + 300 = 560. A save at 1350, during a run
// that ends at 1400, still waits until 1650, because the end of a run doesn't cut the quiet time
// short.
INSTANTIATE_TEST_SUITE_P(
    ScriptedClock, SaveBurstsTest,
    ::testing::Values(BurstCase{"one save", {100}, 50, {400}},
                      BurstCase{"an editor's several steps in one burst", {100, 110, 150, 260}, 50, {560}},
                      BurstCase{"two saves just under the quiet time apart", {100, 390}, 50, {690}},
                      BurstCase{"two saves just over the quiet time apart", {100, 410}, 50, {400, 710}},
                      BurstCase{"saves during a run lead to one more run after it", {100, 500, 600, 650}, 1000,
                                {400, 1400}},
                      BurstCase{"a save just before a run ends waits its quiet time", {100, 1350}, 1000,
                                {400, 1650}},
                      BurstCase{"no save no run", {}, 50, {}},
                      BurstCase{"bursts far apart each run once", {100, 120, 2000, 2020, 2040}, 300,
                                {420, 2340}}),
    test_support::NameFromDescription{});

TEST(SaveBurstsNextDueTest, NamesTheEndOfTheQuietTimeOfTheLastSave) {
    SaveBursts bursts;
    EXPECT_EQ(bursts.nextDue(), std::nullopt);
    bursts.saved(Time{1000});
    bursts.saved(Time{1200});
    EXPECT_EQ(bursts.nextDue(), Time{1500});
    // The bound is inclusive: 1200 + 300 = 1500 is due, and one millisecond earlier is not.
    EXPECT_FALSE(bursts.runDue(Time{1499}));
    EXPECT_TRUE(bursts.runDue(Time{1500}));
    EXPECT_EQ(bursts.nextDue(), std::nullopt);
    bursts.saved(Time{1600});
    // The refusal must leave the save waiting, so nextDue still names 1900 and the run becomes due
    // as soon as runEnded is called.
    EXPECT_FALSE(bursts.runDue(Time{2000})) << "the run has not ended";
    EXPECT_EQ(bursts.nextDue(), Time{1900});
    bursts.runEnded();
    EXPECT_TRUE(bursts.runDue(Time{2000}));
}

}  // namespace
}  // namespace korvel::pipeline
