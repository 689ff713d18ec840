/*
 * Turns a command line into a request and shows the message of one that opens nothing. The line is
 * split into words, a lone word is made a full path, and that path must pass the type check and
 * then the existence check to be opened. The first check that fails decides the kind and text
 * returned.
 */
#include "app/win32/StartRequest.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "pipeline/GivenFile.h"
#include "platform/ApplicationTitle.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"
#include "platform/win32/services/Win32FileExistence.h"

namespace korvel::win32 {
namespace {

constexpr const char* usage =
    "Usage: Korvel.exe [file]\r\n"
    "\r\n"
    "A .as file goes into the source field and the shortcut action runs, as Ctrl+Return does; a .swf "
    "file opens in the shortcut player. A relative path is read against the current folder; put a "
    "path with blanks in quotes. When Korvel is running already, that instance takes the file.\r\n"
    "\r\n"
    "Korvel.exe /? shows this message.";

// The words after the program's name, split as the system splits a command line.
std::vector<std::wstring> argumentsOf(const wchar_t* commandLine) {
    int count = 0;
    const UniqueLocal words(CommandLineToArgvW(commandLine, &count));
    if (!words) return {};
    const auto* first = static_cast<wchar_t* const*>(words.get());
    // For `Korvel.exe a.as` count is 2 and a.as alone is copied, before `words` frees the array;
    // min keeps the start in range at count 0.
    return std::vector<std::wstring>(first + std::min(count, 1), first + count);
}

std::wstring fullPathOf(const std::wstring& path) {
    // Without a buffer the call returns the size including the terminating null, 8 for C:\a.as;
    // the second call returns 7, so the resize drops the null.
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full;
}

}  // namespace

StartRequest readStartRequest(const wchar_t* commandLine) {
    const std::vector<std::wstring> arguments = argumentsOf(commandLine);
    if (arguments.empty()) return {};
    // A path with blanks left unquoted arrives as several words and gets the usage, rather than
    // its first piece being opened.
    if (arguments.size() > 1 || arguments.front() == L"/?" || arguments.front().empty()) {
        return {StartRequest::Kind::Usage, usage};
    }
    const std::string path = toUtf8(fullPathOf(arguments.front()));
    if (pipeline::givenFileOf(path) == pipeline::GivenFile::Other) {
        return {StartRequest::Kind::Refused, "Korvel opens .as and .swf files only: " + path};
    }
    if (!Win32FileExistence().fileExists(path)) {
        return {StartRequest::Kind::Refused, "The file could not be found: " + path};
    }
    return {StartRequest::Kind::Open, path};
}

void showStartMessage(const StartRequest& request) {
    MessageBoxW(nullptr, toWide(request.text).c_str(), toWide(platform::applicationTitle).c_str(), MB_OK);
}

}  // namespace korvel::win32
