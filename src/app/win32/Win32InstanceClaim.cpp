#include "app/win32/Win32InstanceClaim.h"

#include "app/Main.h"

namespace korvel::win32 {

void Win32InstanceClaim::giveUp() {
    handOff_.giveUpInstanceFlag();
    applicationWindow_.setFindableText(app::replacementTitle);
}

}  // namespace korvel::win32
