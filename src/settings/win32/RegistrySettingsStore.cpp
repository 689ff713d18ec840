#include "settings/win32/RegistrySettingsStore.h"

#include <windows.h>

#include "platform/win32/base/TextConversion.h"

namespace korvel::settings {
namespace {

std::wstring sectionPath(const std::string& application, const std::string& section) {
    return L"Software\\" + win32::toWide(application) + L"\\" + win32::toWide(section);
}

}  // namespace

HKEY RegistrySettingsStore::openSection(const std::wstring& path) const {
    if (const auto open = openSections_.find(path); open != openSections_.end()) return open->second.get();
    win32::UniqueRegistryKey sectionKey;
    // An absent section is not remembered: a write may make it.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, sectionKey.put()) != ERROR_SUCCESS) {
        return nullptr;
    }
    return openSections_.emplace(path, std::move(sectionKey)).first->second.get();
}

std::string RegistrySettingsStore::readSetting(const std::string& application, const std::string& section,
                                               const std::string& key) const {
    const HKEY sectionKey = openSection(sectionPath(application, section));
    if (!sectionKey) return {};
    const std::wstring name = win32::toWide(key);
    // Most values fit the first try; a longer one is read again at its size.
    std::wstring text(MAX_PATH, L'\0');
    DWORD type = 0;
    DWORD size = 0;
    const auto query = [&] {
        size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        return RegQueryValueExW(sectionKey, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size);
    };
    LSTATUS status = query();
    if (status == ERROR_MORE_DATA) {
        text.resize(size / sizeof(wchar_t) + 1);
        status = query();
    }
    // A value of another type is not what this store writes: it reads as absent.
    if (status != ERROR_SUCCESS || type != REG_SZ) return {};
    text.resize(size / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return win32::toUtf8(text);
}

void RegistrySettingsStore::writeSetting(const std::string& application, const std::string& section,
                                         const std::string& key, const std::string& text) {
    const std::wstring path = sectionPath(application, section);
    // Read through a key opened afresh from now on, in case the section was made anew meanwhile.
    openSections_.erase(path);
    win32::UniqueRegistryKey sectionKey;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                        sectionKey.put(), nullptr) != ERROR_SUCCESS) {
        return;
    }
    const std::wstring value = win32::toWide(text);
    RegSetValueExW(sectionKey.get(), win32::toWide(key).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace korvel::settings
