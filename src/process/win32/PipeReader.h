#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/base/UniqueHandle.h"

namespace korvel::process {

// Reads an overlapped pipe one block at a time, so that its reader can wait for the next block
// together with other things instead of asking the pipe again and again. A read still in flight
// when the reader goes is cancelled and waited for: the system writes into the reader's block.
class PipeReader {
public:
    // The most a read takes: every read is a round trip to the system (under Wine, to its
    // server), so each takes all the pipe holds.
    static constexpr DWORD blockBytes = 64 * 1024;

    enum class State { Waiting, Arrived, Ended };

    explicit PipeReader(HANDLE pipe);
    ~PipeReader();
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    // Signalled when the read in flight has completed.
    HANDLE completion() const { return completion_.get(); }
    // Whether a block has arrived, asking for the next one when no read is in flight: Waiting
    // while the read waits for bytes, Ended once every writer has closed the pipe.
    State next();
    // The bytes of the block that arrived last.
    std::string_view arrived() const { return {block_.data(), arrivedBytes_}; }
    // Ends the read in flight; what it took before it ended, when anything.
    std::string_view stop();
    // How many bytes the pipe holds, with no read in flight.
    DWORD held() const;
    // A read of up to `bytes` that the pipe holds, with no read in flight: it does not wait.
    std::string_view readHeld(DWORD bytes);

private:
    HANDLE pipe_;
    win32::UniqueHandle completion_;
    OVERLAPPED overlapped_{};
    std::string block_;
    DWORD arrivedBytes_ = 0;
    bool inFlight_ = false;
};

}  // namespace korvel::process
