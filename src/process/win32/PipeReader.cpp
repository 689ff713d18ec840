#include "process/win32/PipeReader.h"

#include <algorithm>

namespace korvel::process {

PipeReader::PipeReader(HANDLE pipe)
    : pipe_(pipe), completion_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), block_(blockBytes, '\0') {
    overlapped_.hEvent = completion_.get();
}

PipeReader::~PipeReader() { stop(); }

PipeReader::State PipeReader::next() {
    if (!inFlight_) {
        arrivedBytes_ = 0;
        // Resets the completion event; a read that finds bytes waiting completes at once.
        if (!ReadFile(pipe_, block_.data(), blockBytes, nullptr, &overlapped_) && GetLastError() != ERROR_IO_PENDING) {
            return State::Ended;
        }
        inFlight_ = true;
    }
    DWORD bytes = 0;
    if (GetOverlappedResult(pipe_, &overlapped_, &bytes, FALSE)) {
        inFlight_ = false;
        // Possibly none: a write of no bytes completes a read with none.
        arrivedBytes_ = bytes;
        return State::Arrived;
    }
    if (GetLastError() == ERROR_IO_INCOMPLETE) return State::Waiting;
    inFlight_ = false;
    return State::Ended;
}

std::string_view PipeReader::stop() {
    if (!inFlight_) return {};
    CancelIoEx(pipe_, &overlapped_);
    // A read that completed before the cancel keeps its bytes.
    DWORD bytes = 0;
    arrivedBytes_ = GetOverlappedResult(pipe_, &overlapped_, &bytes, TRUE) ? bytes : 0;
    inFlight_ = false;
    return arrived();
}

DWORD PipeReader::held() const {
    DWORD bytes = 0;
    return PeekNamedPipe(pipe_, nullptr, 0, nullptr, &bytes, nullptr) ? bytes : 0;
}

std::string_view PipeReader::readHeld(DWORD bytes) {
    arrivedBytes_ = 0;
    DWORD read = 0;
    if ((ReadFile(pipe_, block_.data(), std::min(bytes, blockBytes), nullptr, &overlapped_) ||
         GetLastError() == ERROR_IO_PENDING) &&
        GetOverlappedResult(pipe_, &overlapped_, &read, TRUE)) {
        arrivedBytes_ = read;
    }
    return arrived();
}

}  // namespace korvel::process
