/*
 * Starts programs and players with CreateProcessW and opens files for editing through the shell. A
 * player gets a temporary file as its standard output and error, and that file and the debug log
 * are then followed for trace lines. The handle and id of the last player are kept, so that its
 * windows can be asked to close while it still runs. Failures come back as the system's error
 * text, success as an empty optional or a default result.
 */
#include "process/win32/Win32ProgramLauncher.h"

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#include <string>
#include <utility>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"
#include "process/CommandLineWords.h"
#include "process/win32/DebugLogLocation.h"
#include "process/win32/OpenActionSafety.h"
#include "process/win32/PlayerOutputFile.h"
#include "process/win32/PlayerWindows.h"
#include "process/win32/SystemErrorText.h"

namespace korvel::process {
namespace {

// Lets the child inherit `handle` alone, where the system allows a list of handles to inherit.
class InheritedHandles {
public:
    // The first call only reports the size a list of one attribute needs; the second sets the list
    // up in storage of that size. If either setup step fails, list() is null and the caller starts
    // the child without it.
    explicit InheritedHandles(HANDLE handle) : handle_(handle) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage_.resize(size);
        list_ = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
        if (!InitializeProcThreadAttributeList(list_, 1, 0, &size)) {
            list_ = nullptr;
        } else if (!UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &handle_, sizeof handle_,
                                              nullptr, nullptr)) {
            DeleteProcThreadAttributeList(std::exchange(list_, nullptr));
        }
    }
    ~InheritedHandles() {
        if (list_) DeleteProcThreadAttributeList(list_);
    }
    InheritedHandles(const InheritedHandles&) = delete;
    InheritedHandles& operator=(const InheritedHandles&) = delete;

    LPPROC_THREAD_ATTRIBUTE_LIST list() const { return list_; }

private:
    // The attribute list keeps a pointer to this member, not a copy of the handle, so the object
    // has to stay in place until the child is created.
    HANDLE handle_;
    std::string storage_;
    LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

}  // namespace

std::optional<std::string> Win32ProgramLauncher::start(const std::string& commandLine) {
    // CreateProcessW may write into its command line, so it gets a buffer of its own.
    std::wstring line = win32::toWide(commandLine);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return systemErrorText(GetLastError(), programWord(commandLine));
    }
    // Never waited for: the program runs on by itself.
    win32::UniqueHandle process(started.hProcess);
    win32::UniqueHandle thread(started.hThread);
    return std::nullopt;
}

std::optional<std::string> Win32ProgramLauncher::startPlayer(const std::string& commandLine, TraceReceiver receive) {
    // The earlier following waits on lastPlayer_, so its thread has to end before that handle is
    // replaced below.
    following_.reset();
    // What the log holds before the player starts is an earlier movie's.
    std::wstring debugLog = debugLogFile();
    // Taken before the player starts, so that what it writes at once still counts as new.
    FileStart logBefore = startOfFile(debugLog);
    std::optional<PlayerOutputFile> output = makePlayerOutputFile();
    std::wstring line = win32::toWide(commandLine);
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup.StartupInfo;
    startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW;
    startup.StartupInfo.wShowWindow = SW_SHOWNORMAL;
    std::optional<InheritedHandles> inherited;
    // Without an output file the player still starts, and only the debug log is followed.
    if (output) {
        startup.StartupInfo.dwFlags |= STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdOutput = output->playerEnd.get();
        startup.StartupInfo.hStdError = output->playerEnd.get();
        inherited.emplace(output->playerEnd.get());
        startup.lpAttributeList = inherited->list();
    }
    // The extended flag and the larger size go together: with a list, `cb` covers the whole
    // STARTUPINFOEXW, otherwise only the plain part. Without a list, inheritance falls back to
    // every inheritable handle of this process.
    const DWORD flags = startup.lpAttributeList ? EXTENDED_STARTUPINFO_PRESENT : 0;
    if (flags) startup.StartupInfo.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, output ? TRUE : FALSE, flags, nullptr, nullptr,
                        &startup.StartupInfo, &started)) {
        return systemErrorText(GetLastError(), programWord(commandLine));
    }
    const win32::UniqueHandle thread(started.hThread);
    // Replaced only after a successful start; after a failed one the handle and id still name the
    // earlier player.
    lastPlayer_.reset(started.hProcess);
    lastPlayerId_ = started.dwProcessId;
    std::optional<FollowedFile> playerOutput;
    // Only the reading end moves on. The writing end closes when this method returns, leaving the
    // player with its inherited handle.
    if (output) playerOutput.emplace(std::move(output->readEnd));
    FollowedFile log(std::move(debugLog), std::move(logBefore));
    following_ =
        std::make_unique<TraceFollowing>(lastPlayer_.get(), std::move(log), std::move(playerOutput), std::move(receive));
    return std::nullopt;
}

void Win32ProgramLauncher::closeLastPlayer() {
    // A wait of zero milliseconds only tests whether the player still runs. The open process
    // handle keeps the system from giving the id to another process.
    if (lastPlayer_ && WaitForSingleObject(lastPlayer_.get(), 0) == WAIT_TIMEOUT) closeWindowsOf(lastPlayerId_);
}

FileEditing Win32ProgramLauncher::editFile(const std::string& path) {
    const std::wstring file = win32::toWide(path);
    // With no buffer given, AssocQueryStringW stores just the needed length here and returns
    // S_FALSE, which SUCCEEDED accepts; the length itself is not used.
    DWORD length = 0;
    // Asked first: a missing verb is not always an error of ShellExecuteEx, which may fall back on
    // another action of its own choice.
    const bool hasEditVerb = SUCCEEDED(AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_COMMAND,
                                                         PathFindExtensionW(file.c_str()), L"edit", nullptr, &length));
    // The file comes from outside: an open action that runs it is no way to show it.
    if (!hasEditVerb && !openActionIsSafe(file)) return {FileEditing::Outcome::Refused};
    SHELLEXECUTEINFOW execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    execute.lpVerb = hasEditVerb ? L"edit" : L"open";
    execute.lpFile = file.c_str();
    execute.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&execute)) return {FileEditing::Outcome::Failed, systemErrorText(GetLastError(), path)};
    return {};
}

}  // namespace korvel::process
