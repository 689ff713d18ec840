#include "harness/OleDrag.h"

#include <ole2.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "harness/Harness.h"
#include "platform/win32/base/Sessions.h"

namespace korvel::e2e {
namespace {

constexpr auto dragTimeout = std::chrono::seconds(20);
constexpr int movementSteps = 8;

// Wine's drag tracker takes the mouse button from this thread's key state, which synthetic
// input does not set; so the source drops on a signal of its own, once the position that the
// tracker goes by (that of the message it has just read) lies on the target.
class SignalledDropSource final : public ComObject<IDropSource> {
public:
    explicit SignalledDropSource(HWND target)
        : target_(target), deadline_(std::chrono::steady_clock::now() + dragTimeout) {}

    void requestDrop() { dropRequested_ = true; }

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL, DWORD) override {
        if (dropRequested_ && trackedPointIsOnTarget()) return DRAGDROP_S_DROP;
        return std::chrono::steady_clock::now() < deadline_ ? S_OK : DRAGDROP_S_CANCEL;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

private:
    bool trackedPointIsOnTarget() const {
        const DWORD position = GetMessagePos();
        const POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
        return WindowFromPoint(point) == target_;
    }

    HWND target_;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> dropRequested_{false};
};

void moveCursorTo(POINT point) {
    // Absolute input is scaled to the primary screen as x * width / 65536; round up to land on `point`.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((point.x * 65536LL + width - 1) / width);
    input.mi.dy = static_cast<LONG>((point.y * 65536LL + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

// Moves the cursor in a few steps onto the middle of `target`, as a hand would.
bool moveOnto(HWND target) {
    RECT area;
    GetWindowRect(target, &area);
    const POINT goal{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    POINT start;
    GetCursorPos(&start);
    for (int step = 1; step <= movementSteps; ++step) {
        moveCursorTo({start.x + (goal.x - start.x) * step / movementSteps,
                      start.y + (goal.y - start.y) * step / movementSteps});
        Sleep(20);
    }
    return waitUntil([&] {
        POINT cursor;
        if (GetCursorPos(&cursor) && WindowFromPoint(cursor) == target) return true;
        // Under Wine a late pointer event of the X server can undo the last step: make it again.
        moveCursorTo(goal);
        return false;
    });
}

// OLE marks a registered target with this window property, which other processes can read.
bool takesDrops(HWND target) { return GetPropW(target, L"OleDropTargetInterface") != nullptr; }

}  // namespace

DropOutcome dragAndDrop(const DragData& data, HWND target) {
    // Korvel registers its targets once its first frame is painted; a hand that fast would
    // drop before it, a person never does.
    waitUntil([&] { return takesDrops(target); });
    const win32::OleSession session;
    const ComReference<IDataObject> dataObject = makeDataObject(data);
    const ComReference<SignalledDropSource> source(new SignalledDropSource(target));
    DropOutcome outcome{E_FAIL, DROPEFFECT_NONE};
    {
        std::jthread hand([&] {
            if (moveOnto(target)) source.get()->requestDrop();
        });
        outcome.result = DoDragDrop(dataObject.get(), source.get(), DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                                    &outcome.effect);
    }
    return outcome;
}

}  // namespace korvel::e2e
