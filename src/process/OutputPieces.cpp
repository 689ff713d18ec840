#include "process/OutputPieces.h"

namespace korvel::process {
namespace {

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void forEachPiece(std::string_view utf8, std::size_t mostBytes, const std::function<void(std::string_view)>& handOn) {
    while (!utf8.empty()) {
        std::size_t length = utf8.size();
        if (length > mostBytes) {
            length = mostBytes;
            // A character is at most four bytes, so a boundary is at most three bytes back.
            while (length > mostBytes - 3 && continuesCharacter(utf8[length])) --length;
        }
        handOn(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
}

}  // namespace korvel::process
