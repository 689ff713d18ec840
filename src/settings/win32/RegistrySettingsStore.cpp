#include "settings/win32/RegistrySettingsStore.h"

#include <windows.h>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::settings {
namespace {

std::wstring sectionPath(const std::string& application, const std::string& section) {
    return L"Software\\" + win32::toWide(application) + L"\\" + win32::toWide(section);
}

}  // namespace

std::string RegistrySettingsStore::readSetting(const std::string& application, const std::string& section,
                                               const std::string& key) const {
    const std::wstring path = sectionPath(application, section);
    const std::wstring name = win32::toWide(key);
    // A value of another type is not what this store writes: it reads as absent.
    constexpr DWORD textOnly = RRF_RT_REG_SZ;
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), textOnly, nullptr, nullptr, &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), textOnly, nullptr, text.data(), &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    text.resize(size / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return win32::toUtf8(text);
}

void RegistrySettingsStore::writeSetting(const std::string& application, const std::string& section,
                                         const std::string& key, const std::string& text) {
    win32::UniqueRegistryKey sectionKey;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, sectionPath(application, section).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, sectionKey.put(), nullptr) != ERROR_SUCCESS) {
        return;
    }
    const std::wstring value = win32::toWide(text);
    RegSetValueExW(sectionKey.get(), win32::toWide(key).c_str(), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(value.c_str()), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace korvel::settings
