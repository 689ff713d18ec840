#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace korvel::process {

// Decodes text in the ANSI code page that arrives in blocks: in a double-byte code page a lead
// byte at the end of a block waits for the next block, so that no character is torn apart.
class AnsiBlockDecoder {
public:
    AnsiBlockDecoder();

    // The UTF-8 form of the whole characters that `block` completes.
    std::string decode(std::string_view block);

private:
    bool doubleByteCodePage_;
    std::string pending_;  // a lead byte left over from the last block
};

}  // namespace korvel::process
