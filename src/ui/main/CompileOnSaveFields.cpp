/*
 * Makes edits of the source and class path fields, and clicks on CheckPath, call followSources as
 * well, and lets timerSaves drive the save tick. It must run after the other wiring, since a later
 * plain assignment to Change would drop the added call.
 */
#include <functional>

#include "ui/main/Form1.h"
#include "ui/shared/Module1.h"

namespace korvel::ui {
namespace {

// Runs `added` after what the event ran before.
void alsoRaise(std::function<void()>& event, std::function<void()> added) {
    // The old handler moves into the new one before it is replaced. An empty one is skipped,
    // because calling an empty std::function throws.
    event = [before = std::move(event), added = std::move(added)] {
        if (before) before();
        added();
    };
}

}  // namespace

void Form1::wireCompileOnSave() {
    const auto follow = [this] { module1_.followSources(); };
    for (const char* field : {"textAs", "textPath1", "textPath2", "textPath3"}) {
        alsoRaise((*this)[field].Change, follow);
    }
    alsoRaise((*this)["CheckPath"].Click, follow);
    (*this)["timerSaves"].Timer = [this] { module1_.saveTimerTick(); };
}

}  // namespace korvel::ui
