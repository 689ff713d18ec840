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

// The median of each measure's figures over `timesMeasured` rounds, each round taking every
// measure in turn, so that none of them has the colder machine.
inline std::vector<double> roundMedians(const std::vector<std::function<double()>>& measures) {
    std::vector<std::vector<double>> figures(measures.size());
    for (int round = 0; round < timesMeasured; ++round) {
        for (size_t measure = 0; measure < measures.size(); ++measure) figures[measure].push_back(measures[measure]());
    }
    std::vector<double> medians;
    for (std::vector<double>& figure : figures) medians.push_back(median(std::move(figure)));
    return medians;
}

// Korvel's and its baseline's medians, taken in turn.
struct PairedMedians {
    double korvel;
    double baseline;
};
inline PairedMedians pairedMedians(const std::function<double()>& korvel, const std::function<double()>& baseline) {
    const std::vector<double> medians = roundMedians({baseline, korvel});
    return {medians[1], medians[0]};
}

// One line of the table: what, Korvel's figure, the baseline's, and their ratio.
inline void printFigure(const char* what, double korvel, const char* unit, const char* baselineWhat, double baseline) {
    std::printf("| %-52s | %8.1f %-2s | %-44s %8.1f %-2s | %5.2f |\n", what, korvel, unit, baselineWhat, baseline, unit,
                korvel / baseline);
    std::fflush(stdout);
}

}  // namespace korvel::wintest
