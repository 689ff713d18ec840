#include "process/win32/FollowedFile.h"

#include <algorithm>
#include <utility>

namespace korvel::process {
namespace {

using win32::UniqueHandle;

// Every read is a round trip to the system (under Wine, to its server): a burst is read in few.
constexpr DWORD blockBytes = 64 * 1024;

// None when the file cannot be opened now; `missing` tells whether it is not there at all.
UniqueHandle openShared(const std::wstring& path, bool& missing) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return UniqueHandle(file);
    const DWORD error = GetLastError();
    missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {};
}

std::optional<std::uint64_t> sizeOf(HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

// Up to `bytes` from the file's start; the file position is left anywhere.
std::string headOf(HANDLE file, std::uint64_t bytes) {
    std::string head(static_cast<size_t>(std::min<std::uint64_t>(bytes, GrowingFileLines::headBytes)), '\0');
    LARGE_INTEGER start{};
    DWORD bytesRead = 0;
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN) ||
        !ReadFile(file, head.data(), static_cast<DWORD>(head.size()), &bytesRead, nullptr)) {
        return {};
    }
    head.resize(bytesRead);
    return head;
}

FILETIME lastWriteOf(HANDLE file) {
    FILETIME lastWrite{};
    GetFileTime(file, nullptr, nullptr, &lastWrite);
    return lastWrite;
}

}  // namespace

FileStart startOfFile(const std::wstring& path) {
    bool missing = false;
    const UniqueHandle file = openShared(path, missing);
    if (!file) return {};
    FileStart start{sizeOf(file.get())};
    if (start.size) start.head = headOf(file.get(), *start.size);
    start.lastWrite = lastWriteOf(file.get());
    return start;
}

FollowedFile::FollowedFile(std::wstring path, FileStart start)
    : path_(std::move(path)), startWrite_(start.lastWrite), lines_(start.size, std::move(start.head)) {}

FollowedFile::FollowedFile(UniqueHandle opened) : opened_(std::move(opened)), lines_(0) {}

void FollowedFile::readNew(std::vector<std::string>& lines) {
    if (opened_) {
        readFrom(opened_.get(), lines);
        return;
    }
    bool missing = false;
    const UniqueHandle file = openShared(path_, missing);
    if (file) {
        readFrom(file.get(), lines);
    } else if (missing) {
        lines_.bytesDue(std::nullopt);
    }
    // Otherwise held by a writer that shares nothing for a moment: read at the next time.
}

void FollowedFile::finish(std::vector<std::string>& lines) {
    readNew(lines);
    lines_.finish(lines);
}

void FollowedFile::readFrom(HANDLE file, std::vector<std::string>& lines) {
    const std::optional<std::uint64_t> size = sizeOf(file);
    if (!size) return;
    std::uint64_t due = lines_.bytesDue(size);
    if (lines_.watchesHead()) {
        const FILETIME lastWrite = lastWriteOf(file);
        lines_.headIs(headOf(file, *size), CompareFileTime(&lastWrite, &startWrite_) != 0);
        due = lines_.bytesDue(size);
    }
    LARGE_INTEGER offset{};
    offset.QuadPart = static_cast<LONGLONG>(lines_.offset());
    if (due == 0 || !SetFilePointerEx(file, offset, nullptr, FILE_BEGIN)) return;
    block_.resize(blockBytes);
    while (due > 0) {
        DWORD bytesRead = 0;
        const auto wanted = static_cast<DWORD>(std::min<std::uint64_t>(due, blockBytes));
        if (!ReadFile(file, block_.data(), wanted, &bytesRead, nullptr) || bytesRead == 0) return;
        lines_.take({block_.data(), bytesRead}, lines);
        due -= bytesRead;
    }
}

}  // namespace korvel::process
