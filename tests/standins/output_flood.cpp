// Prints about BYTES bytes of compiler-like messages, one a line with CR LF, in large writes: a
// child as fast as the pipe, for measuring what the reader costs.
//   output_flood BYTES
#include <cstdlib>
#include <string>

#include "StandinIo.h"

int main(int argc, char** argv) {
    const size_t total = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 0;
    constexpr size_t writeSize = 64 * 1024;
    std::string block;
    size_t written = 0;
    for (int line = 1; written < total; ++line) {
        const std::string message = "Main.as:" + std::to_string(line) +
                                    ": characters 4-9 : type error Unknown variable value" + std::to_string(line) +
                                    "\r\n";
        block += message;
        written += message.size();
        if (block.size() >= writeSize || written >= total) {
            standin::write(STD_OUTPUT_HANDLE, block);
            block.clear();
        }
    }
    return 0;
}
