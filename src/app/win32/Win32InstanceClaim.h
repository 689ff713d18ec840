#pragma once

#include "app/win32/Win32HandOff.h"
#include "platform/InstanceClaim.h"
#include "platform/win32/view/ApplicationWindow.h"

namespace korvel::win32 {

// Gives up the named mutex and the findable title of the application window.
class Win32InstanceClaim : public platform::InstanceClaim {
public:
    Win32InstanceClaim(Win32HandOff& handOff, ApplicationWindow& applicationWindow)
        : handOff_(handOff), applicationWindow_(applicationWindow) {}
    void giveUp() override;

private:
    Win32HandOff& handOff_;
    ApplicationWindow& applicationWindow_;
};

}  // namespace korvel::win32
