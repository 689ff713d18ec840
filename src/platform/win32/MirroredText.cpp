/*
 * Keeps a UTF-16 copy of a growing UTF-8 text by decoding only the bytes after decodedBytes_,
 * which stays on a character boundary. The text may only grow between calls of catchUp; after any
 * other change clear must come first.
 */
#include "platform/win32/MirroredText.h"

#include <windows.h>

#include <string_view>

namespace korvel::win32 {
namespace {

// The end of the last whole character of `bytes`.
size_t wholeCharactersEnd(std::string_view bytes) {
    for (size_t back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // With the bytes 61 E2 82, the lead byte E2 is found at back 2 but needs 3 bytes, so the
        // end is 3 - 2 = 1 and only the 61 is decoded now.
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

int decodedLength(std::string_view bytes) {
    return MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
}

}  // namespace

void MirroredText::catchUp(const std::string& utf8) {
    const std::string_view fresh(utf8.data() + decodedBytes_, utf8.size() - decodedBytes_);
    const std::string_view whole = fresh.substr(0, wholeCharactersEnd(fresh));
    if (whole.empty()) return;
    const size_t old = wide_.size();
    const int length = decodedLength(whole);
    wide_.resize(old + static_cast<size_t>(length));
    MultiByteToWideChar(CP_UTF8, 0, whole.data(), static_cast<int>(whole.size()), wide_.data() + old, length);
    decodedBytes_ += whole.size();
}

void MirroredText::clear() {
    wide_.clear();
    decodedBytes_ = 0;
}

size_t MirroredText::widePosition(const std::string& utf8, size_t bytePosition) const {
    // Positions in the part not yet decoded are clamped to the end of the wide text.
    if (bytePosition >= decodedBytes_) return wide_.size();
    return static_cast<size_t>(decodedLength(std::string_view(utf8.data(), bytePosition)));
}

}  // namespace korvel::win32
