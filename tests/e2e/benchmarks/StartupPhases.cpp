/*
 * Collects the times that started programs write line by line to one temporary file, and prints
 * medians over several starts. The constructor makes the file and names it in this process's
 * environment, which programs started later inherit, so the object must exist before the first
 * start it measures. Each takeStart reads on from where the previous one stopped, and print
 * compares the collected starts position by position.
 */
#include "benchmarks/StartupPhases.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/BenchmarkFigures.h"

namespace korvel::e2e {
namespace {

constexpr const wchar_t* variable = L"KORVEL_STARTUP_TIMES";

}  // namespace

StartupPhases::StartupPhases() {
    wchar_t folder[MAX_PATH];
    wchar_t file[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"kst", 0, file);
    path_ = file;
    SetEnvironmentVariableW(variable, path_.c_str());
}

StartupPhases::~StartupPhases() {
    SetEnvironmentVariableW(variable, nullptr);
    DeleteFileW(path_.c_str());
}

void StartupPhases::takeStart(const std::string& last) {
    std::vector<Mark> marks;
    const auto giveUp = wintest::Clock::now() + std::chrono::seconds(10);
    // The file is read afresh on each pass. After ten seconds the marks of the last reading are
    // kept, even if `last` is not among them.
    while (wintest::Clock::now() < giveUp) {
        marks.clear();
        std::ifstream file(path_.c_str());
        std::string line;
        for (size_t index = 0; std::getline(file, line); ++index) {
            // The earlier lines are the earlier starts': a start may still hold the file open.
            if (index < linesTaken_) continue;
            std::istringstream fields(line);
            Mark mark;
            // A line "12.5 window shown" gives 12.5 and "window shown": the one character between
            // them is dropped.
            fields >> mark.sinceCreated;
            fields.ignore(1);
            std::getline(fields, mark.reached);
            marks.push_back(mark);
        }
        if (!marks.empty() && marks.back().reached == last) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // This count outlives forgetStarts, so the lines of forgotten starts are not taken again.
    linesTaken_ += marks.size();
    starts_.push_back(std::move(marks));
}

void StartupPhases::print(const char* what) const {
    if (starts_.empty()) return;
    std::printf("%s, median of %zu (ms: the step, and since the process was created):\n", what, starts_.size());
    const std::vector<Mark>& first = starts_.front();
    for (size_t index = 0; index < first.size(); ++index) {
        std::vector<double> steps;
        std::vector<double> sinceCreated;
        for (const std::vector<Mark>& marks : starts_) {
            // A start without the same mark at this position is left out of both medians.
            if (index >= marks.size() || marks[index].reached != first[index].reached) continue;
            // Marks at 40 and 100 ms give steps of 40 and 60.
            steps.push_back(marks[index].sinceCreated - (index > 0 ? marks[index - 1].sinceCreated : 0.0));
            sinceCreated.push_back(marks[index].sinceCreated);
        }
        if (steps.empty()) continue;
        std::printf("    %-44s %8.1f %8.1f\n", first[index].reached.c_str(), wintest::median(steps),
                    wintest::median(sinceCreated));
    }
    std::fflush(stdout);
}

}  // namespace korvel::e2e
