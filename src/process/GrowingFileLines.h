#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::process {

// The lines another program writes to a file, followed from what it held when following began:
// a file that is not there yet is waited for, one that shrank was emptied and is read from its
// start again, and a line not yet ended waits for its line break (LF, or CR LF).
class GrowingFileLines {
public:
    // How much of the file's start is kept to tell whether it was written anew.
    static constexpr size_t headBytes = 4096;

    // What the file held before, none when it did not exist: its size and its first bytes (at
    // most headBytes). That is not followed.
    explicit GrowingFileLines(std::optional<std::uint64_t> startSize, std::string startHead = {})
        : offset_(startSize.value_or(0)), startHead_(std::move(startHead)), watchesHead_(offset_ > 0) {}

    // Told the file's size now (none when it is not there): how many bytes to read from offset().
    std::uint64_t bytesDue(std::optional<std::uint64_t> size);
    // Where the next read starts.
    std::uint64_t offset() const { return offset_; }
    // Whether what the file held before may still be there: then its first bytes are looked at
    // before each read (headIs).
    bool watchesHead() const { return watchesHead_; }
    // The file's first bytes now (headBytes at most, or the whole file), and whether
    // it was written since the start. Emptied and written again at once, it may have grown beyond
    // its old length before a look saw it empty: other first bytes, or a write that left the
    // length as it was, tell so, and it is read from its start.
    void headIs(std::string_view head, bool writtenSinceStart);
    // The bytes read at offset(): the lines they end, without their line breaks, go to `lines`.
    void take(std::string_view bytes, std::vector<std::string>& lines);
    // The writer has ended: a last line without its line break goes to `lines` as it is.
    void finish(std::vector<std::string>& lines);

private:
    void restart();

    std::uint64_t offset_;
    std::string startHead_;
    bool watchesHead_;
    std::optional<std::uint64_t> lastSize_;
    std::string unended_;  // the last line, still without its line break
};

}  // namespace korvel::process
