#include "process/GrowingFileLines.h"

#include <utility>

namespace korvel::process {

std::uint64_t GrowingFileLines::bytesDue(std::optional<std::uint64_t> size) {
    lastSize_ = size;
    // Gone, or shorter than what was read: whatever comes now is new from its first byte.
    if (!size || *size < offset_) restart();
    return size ? *size - offset_ : 0;
}

void GrowingFileLines::headIs(std::string_view head, bool writtenSinceStart) {
    if (!watchesHead_) return;
    const bool sameStart = head.substr(0, startHead_.size()) == startHead_;
    const bool rewrittenAsLong = writtenSinceStart && lastSize_ && *lastSize_ == offset_;
    if (!sameStart || rewrittenAsLong) restart();
}

void GrowingFileLines::take(std::string_view bytes, std::vector<std::string>& lines) {
    // Something new has come: what the file held before is behind.
    if (!bytes.empty()) watchesHead_ = false;
    offset_ += bytes.size();
    for (size_t lineBreak = bytes.find('\n'); lineBreak != std::string_view::npos; lineBreak = bytes.find('\n')) {
        unended_.append(bytes.substr(0, lineBreak));
        if (!unended_.empty() && unended_.back() == '\r') unended_.pop_back();
        lines.push_back(std::move(unended_));
        unended_.clear();
        bytes.remove_prefix(lineBreak + 1);
    }
    unended_.append(bytes);
}

void GrowingFileLines::finish(std::vector<std::string>& lines) {
    if (!unended_.empty()) lines.push_back(std::exchange(unended_, {}));
}

void GrowingFileLines::restart() {
    offset_ = 0;
    watchesHead_ = false;
    unended_.clear();
}

}  // namespace korvel::process
