/*
 * Declares the working folder service backed by the process's current directory.
 */
#pragma once

#include "platform/WorkingFolder.h"

namespace korvel::win32 {

class Win32WorkingFolder : public platform::WorkingFolder {
public:
    std::string current() const override;
};

}  // namespace korvel::win32
