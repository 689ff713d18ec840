/*
 * Reads trace files on a worker thread and hands their lines to a receiver on the thread that
 * constructed the object. The worker wakes at a fixed interval, gathers new lines into a queue
 * under the mutex and posts a message to a hidden window. That window's procedure takes the queue
 * and calls the receiver, so the constructing thread has to run a message loop.
 */
#include "process/win32/TraceFollowing.h"

#include <utility>

namespace korvel::process {
namespace {

// Often enough that a trace shows as it happens, seldom enough that a silent player costs nothing.
constexpr DWORD readIntervalMilliseconds = 100;
constexpr UINT deliveryMessage = WM_APP;
constexpr const wchar_t* mailboxClass = L"KorvelTraceMailbox";

HWND makeMailbox(WNDPROC procedure, void* owner) {
    // The class is registered once per process, on the first call; later calls reuse the result
    // and that first procedure.
    static const bool registered = [procedure] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = mailboxClass;
        return RegisterClassW(&windowClass) != 0;
    }();
    if (!registered) return nullptr;
    const HWND mailbox =
        CreateWindowExW(0, mailboxClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (mailbox) SetWindowLongPtrW(mailbox, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    return mailbox;
}

}  // namespace

TraceFollowing::TraceFollowing(HANDLE player, FollowedFile debugLog, std::optional<FollowedFile> playerOutput,
                               TraceReceiver receive)
    : debugLog_(std::move(debugLog)),
      playerOutput_(std::move(playerOutput)),
      receive_(std::move(receive)),
      mailbox_(makeMailbox(mailboxProcedure, this)),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    // Started last, once the members the thread uses exist. Without a mailbox or stop event
    // nothing is followed.
    if (mailbox_ && stop_) thread_ = std::thread([this, player] { follow(player); });
}

TraceFollowing::~TraceFollowing() {
    if (thread_.joinable()) {
        // The thread is joined before the window goes, as it posts to that window and uses the
        // members. DestroyWindow works only on the thread that created the window.
        SetEvent(stop_.get());
        thread_.join();
    }
    // A delivery still queued goes with the window.
    if (mailbox_) DestroyWindow(mailbox_);
}

LRESULT CALLBACK TraceFollowing::mailboxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == deliveryMessage) {
        if (auto* following = reinterpret_cast<TraceFollowing*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            following->deliver();
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void TraceFollowing::follow(HANDLE player) {
    const HANDLE wakers[] = {stop_.get(), player};
    for (;;) {
        const DWORD woken = WaitForMultipleObjects(2, wakers, FALSE, readIntervalMilliseconds);
        // When both handles are signalled the lower index wins, so a stop skips the final read. A
        // timeout falls through to an ordinary read.
        if (woken == WAIT_OBJECT_0 || woken == WAIT_FAILED) return;
        const bool playerEnded = woken == WAIT_OBJECT_0 + 1;
        readEach(playerEnded);
        if (playerEnded) return;
    }
}

void TraceFollowing::readEach(bool playerEnded) {
    std::vector<std::string> lines;
    playerEnded ? debugLog_.finish(lines) : debugLog_.readNew(lines);
    // Leaves `lines` empty again, ready for the second source.
    post(TraceSource::DebugLog, lines);
    if (!playerOutput_) return;
    playerEnded ? playerOutput_->finish(lines) : playerOutput_->readNew(lines);
    post(TraceSource::PlayerOutput, lines);
}

void TraceFollowing::post(TraceSource source, std::vector<std::string>& lines) {
    if (lines.empty()) return;
    const std::lock_guard lock(mutex_);
    arrived_.push_back({source, std::exchange(lines, {})});
    // At most one message is queued: three batches posted before the window's thread runs cause
    // one delivery of all three.
    if (!std::exchange(posted_, true)) PostMessageW(mailbox_, deliveryMessage, 0, 0);
}

void TraceFollowing::deliver() {
    std::vector<TraceLines> batches;
    {
        const std::lock_guard lock(mutex_);
        batches = std::exchange(arrived_, {});
        posted_ = false;
    }
    // The receiver runs outside the lock, so a slow one does not hold up the reading thread.
    for (const TraceLines& batch : batches) receive_(batch);
}

}  // namespace korvel::process
