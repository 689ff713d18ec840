/*
 * Declares the Windows launcher, which holds on to the last player started so that its trace can
 * be followed and its windows closed.
 */
#pragma once

#include <memory>

#include "platform/win32/base/UniqueHandle.h"
#include "process/ProgramLauncher.h"
#include "process/win32/TraceFollowing.h"

namespace korvel::process {

class Win32ProgramLauncher : public ProgramLauncher {
public:
    std::optional<std::string> start(const std::string& commandLine) override;
    FileEditing editFile(const std::string& path) override;
    std::optional<std::string> startPlayer(const std::string& commandLine, TraceReceiver receive) override;
    void closeLastPlayer() override;

private:
    // The player started last; before the following, which waits on it.
    win32::UniqueHandle lastPlayer_;
    // Set together with lastPlayer_, and read only while that handle is held.
    DWORD lastPlayerId_ = 0;
    std::unique_ptr<TraceFollowing> following_;
};

}  // namespace korvel::process
