#pragma once

#include <cstdint>

#include "ui/ProgramWindows.h"
#include "ui/model/Window.h"

namespace korvel::app {
struct Services;
}
namespace korvel::pipeline {
class Module1;
}

namespace korvel::ui {

// The always-on-top launch bar that stands in for the options window.
class MiniBar : public Window {
public:
    MiniBar(WindowHost* host, const app::Services& services, pipeline::Module1& module1, ProgramWindows& windows);

private:
    void onUnload();
    void onKeyDown(int keyCode, int shift);
    void onDrop(std::int16_t version, const DropData& data, int& effect);

    const app::Services& services_;
    pipeline::Module1& module1_;
    ProgramWindows& windows_;
};

}  // namespace korvel::ui
