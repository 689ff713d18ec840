#include "app/win32/Win32InstanceClaim.h"

#include "app/Main.h"

namespace korvel::win32 {

void Win32InstanceClaim::giveUp() {
    // Unfindable before the flag goes: once another start holds the flag, later starts must find
    // that one, not this window.
    applicationWindow_.setFindableText(app::replacementTitle);
    handOff_.giveUpInstanceFlag();
}

}  // namespace korvel::win32
