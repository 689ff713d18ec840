#include "platform/win32/services/Win32FolderWatcher.h"

#include <vector>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/WindowClass.h"

namespace korvel::win32 {
namespace {

constexpr DWORD watchedChanges = FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_FILE_NAME;
// Many saves at once fit; a burst beyond it loses its names, and the next save brings them anew.
constexpr size_t bufferWords = 16 * 1024;

// One folder's directory handle and the read of its changes in flight.
struct FolderChanges {
    std::wstring folder;  // with a separator at its end
    UniqueHandle directory;
    UniqueHandle completion;
    OVERLAPPED overlapped{};
    std::vector<DWORD> buffer = std::vector<DWORD>(bufferWords);  // the records are DWORD-aligned
    bool inFlight = false;

    bool read() {
        overlapped = {};
        overlapped.hEvent = completion.get();
        const auto bytes = static_cast<DWORD>(buffer.size() * sizeof(DWORD));
        inFlight = ReadDirectoryChangesW(directory.get(), buffer.data(), bytes, TRUE, watchedChanges, nullptr,
                                         &overlapped, nullptr) != FALSE;
        return inFlight;
    }
    // The system writes into the buffer until the read has ended.
    void cancel() {
        if (!inFlight) return;
        CancelIoEx(directory.get(), &overlapped);
        DWORD bytes = 0;
        GetOverlappedResult(directory.get(), &overlapped, &bytes, TRUE);
        inFlight = false;
    }
};

std::unique_ptr<FolderChanges> openFolder(const std::string& folder) {
    auto changes = std::make_unique<FolderChanges>();
    changes->folder = toWide(folder);
    // The names of its changes come relative to it.
    if (!changes->folder.empty() && changes->folder.back() != L'\\') changes->folder += L'\\';
    HANDLE directory = CreateFileW(toWide(folder).c_str(), FILE_LIST_DIRECTORY,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    if (directory == INVALID_HANDLE_VALUE) return nullptr;
    changes->directory.reset(directory);
    changes->completion.reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    if (!changes->completion || !changes->read()) return nullptr;
    return changes;
}

// The paths of the files written, made or renamed to in the records of one completed read.
std::vector<std::string> changedPaths(const FolderChanges& changes, DWORD bytes) {
    std::vector<std::string> paths;
    const auto* record = reinterpret_cast<const BYTE*>(changes.buffer.data());
    const BYTE* end = record + bytes;
    while (bytes > 0 && record < end) {
        const auto& information = *reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(record);
        if (information.Action == FILE_ACTION_ADDED || information.Action == FILE_ACTION_MODIFIED ||
            information.Action == FILE_ACTION_RENAMED_NEW_NAME) {
            const std::wstring_view name(information.FileName, information.FileNameLength / sizeof(WCHAR));
            paths.push_back(toUtf8(changes.folder + std::wstring(name)));
        }
        if (information.NextEntryOffset == 0) break;
        record += information.NextEntryOffset;
    }
    return paths;
}

void followChanges(std::vector<std::unique_ptr<FolderChanges>> folders, HANDLE stopEvent, HWND window,
                   std::weak_ptr<platform::FolderWatcher::Changed> changed) {
    std::vector<HANDLE> waits{stopEvent};
    for (const auto& folder : folders) waits.push_back(folder->completion.get());
    while (true) {
        const DWORD woken = WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(), FALSE, INFINITE);
        if (woken <= WAIT_OBJECT_0 || woken >= WAIT_OBJECT_0 + waits.size()) break;
        const size_t index = woken - WAIT_OBJECT_0 - 1;
        FolderChanges& folder = *folders[index];
        DWORD bytes = 0;
        const bool completed = GetOverlappedResult(folder.directory.get(), &folder.overlapped, &bytes, FALSE) != FALSE;
        folder.inFlight = false;
        if (completed) {
            for (std::string& path : changedPaths(folder, bytes)) {
                runAfterThisMessage(window, [changed, path = std::move(path)] {
                    if (const auto receiver = changed.lock()) (*receiver)(path);
                });
            }
        }
        // A folder gone stops its reads, and is no longer waited for.
        if (!folder.read()) {
            folders.erase(folders.begin() + static_cast<std::ptrdiff_t>(index));
            waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(index) + 1);
        }
    }
    for (const auto& folder : folders) folder->cancel();
}

}  // namespace

Win32FolderWatcher::Win32FolderWatcher(HWND window)
    : window_(window), stopEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

Win32FolderWatcher::~Win32FolderWatcher() { stop(); }

void Win32FolderWatcher::stop() {
    if (!thread_.joinable()) return;
    SetEvent(stopEvent_.get());
    thread_.join();
    ResetEvent(stopEvent_.get());
}

void Win32FolderWatcher::watch(const std::vector<std::string>& folders, Changed changed) {
    stop();
    changed_ = std::make_shared<Changed>(std::move(changed));
    std::vector<std::unique_ptr<FolderChanges>> opened;
    // A wait takes at most MAXIMUM_WAIT_OBJECTS handles, the stop event among them.
    for (const std::string& folder : folders) {
        if (opened.size() + 1 >= MAXIMUM_WAIT_OBJECTS) break;
        if (auto changes = openFolder(folder)) opened.push_back(std::move(changes));
    }
    if (opened.empty()) return;
    thread_ = std::thread(followChanges, std::move(opened), stopEvent_.get(), window_,
                          std::weak_ptr<Changed>(changed_));
}

}  // namespace korvel::win32
