#pragma once

#include <cstddef>
#include <string>

namespace korvel::win32 {

// The UTF-16 form of a growing UTF-8 text, decoded piece by piece as the text grows instead of
// all again each time.
class MirroredText {
public:
    // Decodes what `utf8` has gained since the last call; a character whose bytes have not all
    // arrived waits for the rest.
    void catchUp(const std::string& utf8);
    void clear();
    const std::wstring& text() const { return wide_; }
    // The UTF-16 position of a byte position of `utf8`.
    size_t widePosition(const std::string& utf8, size_t bytePosition) const;

private:
    std::wstring wide_;
    size_t decodedBytes_ = 0;
};

}  // namespace korvel::win32
