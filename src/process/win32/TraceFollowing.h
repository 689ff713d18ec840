#pragma once

#include <windows.h>

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/win32/base/UniqueHandle.h"
#include "process/TraceLines.h"
#include "process/win32/FollowedFile.h"

namespace korvel::process {

// Follows a running player's trace output on a thread of its own, so that neither the files nor
// their waits touch the thread of the windows: the debug player's log and the file the player's
// standard output and error go to. The lines reach `receive` on the thread that made the
// following, in batches, through a message window of that thread. It ends when the player ends
// or the following goes.
class TraceFollowing {
public:
    // `player` stays open while the following lives; `playerOutput` may be empty.
    TraceFollowing(HANDLE player, FollowedFile debugLog, std::optional<FollowedFile> playerOutput,
                   TraceReceiver receive);
    ~TraceFollowing();
    TraceFollowing(const TraceFollowing&) = delete;
    TraceFollowing& operator=(const TraceFollowing&) = delete;

private:
    static LRESULT CALLBACK mailboxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void follow(HANDLE player);
    void readEach(bool playerEnded);
    void post(TraceSource source, std::vector<std::string>& lines);
    void deliver();

    FollowedFile debugLog_;
    std::optional<FollowedFile> playerOutput_;
    TraceReceiver receive_;
    HWND mailbox_ = nullptr;
    win32::UniqueHandle stop_;
    std::mutex mutex_;
    std::vector<TraceLines> arrived_;  // under the mutex
    bool posted_ = false;              // under the mutex: a delivery is on its way
    std::thread thread_;
};

}  // namespace korvel::process
