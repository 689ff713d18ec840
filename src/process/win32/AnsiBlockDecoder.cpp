#include "process/win32/AnsiBlockDecoder.h"

#include <algorithm>
#include <utility>

#include "platform/win32/base/TextConversion.h"

namespace korvel::process {
namespace {

bool isDoubleByteCodePage() {
    CPINFO info{};
    return GetCPInfo(CP_ACP, &info) && info.MaxCharSize > 1;
}

// The end of the whole characters of `bytes`: short of a last lead byte whose trail byte is still to come.
size_t wholeCharactersEnd(std::string_view bytes) {
    size_t position = 0;
    while (position < bytes.size()) {
        const size_t length = IsDBCSLeadByte(static_cast<BYTE>(bytes[position])) ? 2 : 1;
        if (position + length > bytes.size()) return position;
        position += length;
    }
    return position;
}

// Below 0x80 every ANSI code page is ASCII, whose UTF-8 form is itself.
bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

}  // namespace

AnsiBlockDecoder::AnsiBlockDecoder() : doubleByteCodePage_(isDoubleByteCodePage()) {}

std::string AnsiBlockDecoder::decode(std::string_view block) {
    // Most output is ASCII: it needs no conversion, which costs two passes over the text.
    if (pending_.empty() && isAscii(block)) return std::string(block);
    if (!doubleByteCodePage_) return win32::ansiToUtf8(block);
    std::string bytes = std::exchange(pending_, {});
    bytes += block;
    const size_t end = wholeCharactersEnd(bytes);
    pending_ = bytes.substr(end);
    bytes.resize(end);
    return win32::ansiToUtf8(bytes);
}

}  // namespace korvel::process
