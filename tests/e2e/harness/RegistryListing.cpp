/*
 * Reads the stored settings by running reg.exe once for each section and parsing its printed
 * lines, and writes single values directly through the registry API. Both ways build the key path
 * with the same helper, so a stored text lands where the listing looks, provided its section is
 * one of those listed.
 */
#include "harness/RegistryListing.h"

#include <windows.h>

#include <sstream>
#include <string_view>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"
#include "support/win32/StoredSettings.h"

namespace korvel::e2e {
namespace {

constexpr const char* sections[] = {"Path", "Position", "Settings"};

// Everything a child writes to its standard output, read through a pipe until it ends.
std::string outputOf(std::wstring commandLine) {
    // The child can use the pipe as its output only if the handle is inheritable.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    win32::UniqueHandle readEnd;
    win32::UniqueHandle writeEnd;
    if (!CreatePipe(readEnd.put(), writeEnd.put(), &inheritable, 0)) return {};
    // The parent's read end stays out of the child, which needs the write end alone.
    SetHandleInformation(readEnd.get(), HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd.get();
    startup.hStdError = writeEnd.get();
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the function's own modifiable
    // copy.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &started)) {
        return {};
    }
    const win32::UniqueHandle process(started.hProcess);
    const win32::UniqueHandle thread(started.hThread);
    writeEnd.reset();  // so that the read ends when the child does
    std::string output;
    char block[4096];
    DWORD read = 0;
    while (ReadFile(readEnd.get(), block, sizeof block, &read, nullptr) && read > 0) output.append(block, read);
    // Waiting comes after the reading: a child blocked on a full pipe would never end.
    WaitForSingleObject(process.get(), INFINITE);
    return output;
}

// reg.exe prints a value as "    name    REG_SZ    text".
void addListedValues(const std::string& section, const std::string& output, SettingsListing& listing) {
    constexpr std::string_view indent = "    ";
    constexpr std::string_view type = "    REG_SZ    ";
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // getline removes only the line feed of a CR LF pair.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t typeAt = line.find(type);
        // Skips blank lines, the line naming the key and values of other types.
        if (line.rfind(indent, 0) != 0 || typeAt == std::string::npos) continue;
        // For "    Left    REG_SZ    120" the type is found at 8, so the name is the 4 characters
        // from 4 on, and the text starts at 8 + 14 = 22.
        const std::string key = line.substr(indent.size(), typeAt - indent.size());
        listing[section + "\\" + key] = line.substr(typeAt + type.size());
    }
}

std::wstring sectionPath(const std::string& section) {
    return std::wstring(support::storedSettingsKey) + L"\\" + win32::toWide(section);
}

}  // namespace

SettingsListing listedSettings() {
    SettingsListing listing;
    for (const char* section : sections) {
        addListedValues(section, outputOf(L"reg.exe query \"HKCU\\" + sectionPath(section) + L"\""), listing);
    }
    return listing;
}

void storeSetting(const std::string& section, const std::string& key, const std::string& text) {
    win32::UniqueRegistryKey sectionKey;
    // Creates the section when it does not exist yet; on failure nothing is stored and the caller
    // is not told.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, sectionPath(section).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, sectionKey.put(), nullptr) != ERROR_SUCCESS) {
        return;
    }
    const std::wstring value = win32::toWide(text);
    // The size is in bytes and includes the terminating null: "120" takes (3 + 1) * 2 = 8.
    RegSetValueExW(sectionKey.get(), win32::toWide(key).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace korvel::e2e
