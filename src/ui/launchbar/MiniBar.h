#pragma once

#include <cstdint>

#include "model/Window.h"
#include "ui/shared/ProgramWindows.h"

namespace korvel::ui {

class Module1;
struct Services;

// The always-on-top launch bar that stands in for the options window.
class MiniBar : public Window {
public:
    MiniBar(WindowHost* host, const Services& services, Module1& module1, ProgramWindows& windows);

private:
    void onUnload();
    void onKeyDown(int keyCode, int shift);
    void onDrop(std::int16_t version, const DropData& data, int& effect);

    const Services& services_;
    Module1& module1_;
    ProgramWindows& windows_;
};

}  // namespace korvel::ui
