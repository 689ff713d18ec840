#include "ui/shared/SaveWatch.h"

#include <chrono>

#include "ui/shared/Module1.h"

namespace korvel::ui {
namespace {

constexpr const char* saveTimer = "timerSaves";

pipeline::SaveBursts::Time now() {
    return std::chrono::duration_cast<pipeline::SaveBursts::Time>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

SaveWatch::SaveWatch(const Services& services, ProgramWindows& windows, Module1& module1)
    : services_(services), windows_(windows), module1_(module1) {}

void SaveWatch::follow(bool on) {
    pipeline::WatchedSources sources;
    if (on) sources = pipeline::watchedSources(windows_.form1(), services_.workingFolder.current());
    // Every keystroke in a field comes here: the folders are opened anew only when they change.
    if (on == watching_ && sources == watched_) return;
    if (!on) {
        bursts_ = {};
        windows_.form1()[saveTimer].setEnabled(false);
    }
    watching_ = on;
    watched_ = sources;
    services_.folderWatcher.watch(watched_.folders, [this](const std::string& path) { saved(path); });
}

void SaveWatch::saved(const std::string& path) {
    // A change that arrives once the options window has closed must not make it anew.
    Window* form1 = windows_.form1.existing();
    if (!form1 || !pipeline::compilesOnSave(watched_, path)) return;
    bursts_.saved(now());
    (*form1)[saveTimer].setEnabled(true);
}

void SaveWatch::tick() {
    Control& timer = windows_.form1()[saveTimer];
    // A run the user asked for goes on: the burst waits for its end, as it waits for its own.
    if (module1_.compiling()) return;
    if (bursts_.runDue(now())) {
        // A save during the run arms it again.
        timer.setEnabled(false);
        module1_.keysSenden();
        bursts_.runEnded();
    }
    if (!bursts_.nextDue()) timer.setEnabled(false);
}

}  // namespace korvel::ui
