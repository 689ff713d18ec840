/*
 * Declares the existence checks, which keep no state between calls.
 */
#pragma once

#include "platform/FileExistence.h"

namespace korvel::win32 {

class Win32FileExistence : public platform::FileExistence {
public:
    bool fileExists(const std::string& path) const override;
    bool folderExists(const std::string& path) const override;
};

}  // namespace korvel::win32
