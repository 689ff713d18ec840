/*
 * Declares the beeper that answers platform::Beeper with a Windows sound.
 */
#pragma once

#include "platform/Beeper.h"

namespace korvel::win32 {

class Win32Beeper : public platform::Beeper {
public:
    void beep() override;
};

}  // namespace korvel::win32
