#pragma once

#include <map>
#include <string>

#include "platform/win32/base/UniqueHandle.h"
#include "settings/SettingsStore.h"

namespace korvel::settings {

// One REG_SZ value per key under HKEY_CURRENT_USER\Software\<application>\<section>.
class RegistrySettingsStore final : public SettingsStore {
public:
    std::string readSetting(const std::string& application, const std::string& section,
                            const std::string& key) const override;
    void writeSetting(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& text) override;

private:
    // Each call to the registry is a round trip to the system under Wine, and a start reads
    // dozens of values: a section's key stays open for the reads that follow.
    HKEY openSection(const std::wstring& path) const;

    mutable std::map<std::wstring, win32::UniqueRegistryKey> openSections_;
};

}  // namespace korvel::settings
