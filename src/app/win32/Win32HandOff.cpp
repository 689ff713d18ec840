#include "app/win32/Win32HandOff.h"

#include <utility>

#include "platform/HandedOverPath.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/view/ApplicationWindow.h"

namespace korvel::win32 {
namespace {

HWND toHandle(app::WindowHandle window) { return reinterpret_cast<HWND>(window); }
app::WindowHandle fromHandle(HWND window) { return reinterpret_cast<app::WindowHandle>(window); }

// Long enough for a busy instance to finish a short compile; a hung one does not hold us.
constexpr UINT handOffTimeoutMilliseconds = 30000;

}  // namespace

Win32HandOff::Win32HandOff(std::string applicationTitle, StartupTimes& startupTimes)
    : applicationTitle_(std::move(applicationTitle)), startupTimes_(startupTimes) {}

bool Win32HandOff::anotherInstanceRunning() {
    if (holdsInstanceFlag_) return false;
    const bool firstCheck = !instanceMutex_;
    // The name stays while any start has it open; the flag is owning the mutex, which one thread
    // alone can. An owner that ends without letting go leaves it abandoned, to the next taker.
    if (firstCheck) instanceMutex_.reset(CreateMutexW(nullptr, FALSE, L"Local\\Korvel.RunningInstance"));
    const DWORD taken = instanceMutex_ ? WaitForSingleObject(instanceMutex_.get(), 0) : WAIT_FAILED;
    holdsInstanceFlag_ = taken == WAIT_OBJECT_0 || taken == WAIT_ABANDONED;
    if (firstCheck) startupTimes_.mark("single-instance check");
    return taken == WAIT_TIMEOUT;
}

std::string Win32HandOff::applicationTitle() const { return applicationTitle_; }

void Win32HandOff::setApplicationTitle(const std::string& title) { applicationTitle_ = title; }

app::WindowHandle Win32HandOff::findWindow(const std::string& className, const std::string& title) {
    return fromHandle(FindWindowA(utf8ToAnsi(className).c_str(), utf8ToAnsi(title).c_str()));
}

void Win32HandOff::allowToComeToFront(app::WindowHandle applicationWindow) {
    startupTimes_.mark("running instance found");
    DWORD process = 0;
    GetWindowThreadProcessId(toHandle(applicationWindow), &process);
    // Started by the user, this process may pass on its right to take the foreground.
    AllowSetForegroundWindow(process);
}

bool Win32HandOff::sendKeyAndWait(app::WindowHandle applicationWindow, int keyCode) {
    // Sent to the running instance itself rather than typed into the foreground window, which
    // may still be another program's (the editor) when activation was refused.
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(toHandle(applicationWindow), ApplicationWindow::handOffMessage(),
                               static_cast<WPARAM>(keyCode), 0, SMTO_ABORTIFHUNG, handOffTimeoutMilliseconds,
                               &result) != 0 &&
           result == ApplicationWindow::handOffTaken;
}

bool Win32HandOff::sendPathAndWait(app::WindowHandle applicationWindow, const std::string& path) {
    std::wstring widePath = toWide(path);
    COPYDATASTRUCT data{platform::handedOverPathTag, static_cast<DWORD>(widePath.size() * sizeof(wchar_t)),
                        widePath.data()};
    DWORD_PTR result = 0;
    // The instance takes the path and answers at once; what it opens, it opens after answering.
    return SendMessageTimeoutW(toHandle(applicationWindow), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                               SMTO_ABORTIFHUNG, handOffTimeoutMilliseconds, &result) != 0 &&
           result == ApplicationWindow::handOffTaken;
}

void Win32HandOff::giveUpInstanceFlag() {
    // On the thread that took it: the mutex belongs to it, not to the handle.
    if (std::exchange(holdsInstanceFlag_, false)) ReleaseMutex(instanceMutex_.get());
    instanceMutex_.reset();
}

void Win32HandOff::pause(std::chrono::milliseconds duration) { Sleep(static_cast<DWORD>(duration.count())); }

void Win32HandOff::endProcess() {
    startupTimes_.mark("handed over");
    ExitProcess(0);
}

}  // namespace korvel::win32
