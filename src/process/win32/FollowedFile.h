#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/base/UniqueHandle.h"
#include "process/GrowingFileLines.h"

namespace korvel::process {

// What a file held when following began, to be told apart from what is written since.
struct FileStart {
    std::optional<std::uint64_t> size;  // none when it was not there
    std::string head;                   // its first bytes (GrowingFileLines::headBytes at most)
    FILETIME lastWrite{};
};
FileStart startOfFile(const std::wstring& path);

// A file that another program writes, read as it grows (see GrowingFileLines). A file named by
// its path is opened for each read, with every sharing flag, so that its writer is never locked
// out: it may empty it, delete it or make it anew. A file given as a handle stays open.
class FollowedFile {
public:
    FollowedFile(std::wstring path, FileStart start);
    explicit FollowedFile(win32::UniqueHandle opened);

    // The lines ended since the last read go to `lines`.
    void readNew(std::vector<std::string>& lines);
    // Its writer has ended: the last line goes to `lines` too, ended or not.
    void finish(std::vector<std::string>& lines);

private:
    void readFrom(HANDLE file, std::vector<std::string>& lines);

    std::wstring path_;
    FILETIME startWrite_{};
    win32::UniqueHandle opened_;
    GrowingFileLines lines_;
    std::string block_;
};

}  // namespace korvel::process
