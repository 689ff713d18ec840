#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace korvel::wintest {

using Clock = std::chrono::steady_clock;

inline constexpr int timesMeasured = 7;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double median(std::vector<double> figures) {
    std::nth_element(figures.begin(), figures.begin() + figures.size() / 2, figures.end());
    return figures[figures.size() / 2];
}

// The median of `timesMeasured` figures that `measure` gives, Korvel's and its baseline's taken
// in turn so that neither has the colder machine.
struct PairedMedians {
    double korvel;
    double baseline;
};
inline PairedMedians pairedMedians(const std::function<double()>& korvel, const std::function<double()>& baseline) {
    std::vector<double> korvelFigures;
    std::vector<double> baselineFigures;
    for (int round = 0; round < timesMeasured; ++round) {
        baselineFigures.push_back(baseline());
        korvelFigures.push_back(korvel());
    }
    return {median(std::move(korvelFigures)), median(std::move(baselineFigures))};
}

// One line of the table: what, Korvel's figure, the baseline's, and their ratio.
inline void printFigure(const char* what, double korvel, const char* unit, const char* baselineWhat, double baseline) {
    std::printf("| %-52s | %8.1f %-2s | %-44s %8.1f %-2s | %5.2f |\n", what, korvel, unit, baselineWhat, baseline, unit,
                korvel / baseline);
    std::fflush(stdout);
}

}  // namespace korvel::wintest
