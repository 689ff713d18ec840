#pragma once

#include "settings/SettingsStore.h"

namespace korvel::settings {

// One REG_SZ value per key under HKEY_CURRENT_USER\Software\<application>\<section>.
class RegistrySettingsStore final : public SettingsStore {
public:
    std::string readSetting(const std::string& application, const std::string& section,
                            const std::string& key) const override;
    void writeSetting(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& text) override;
};

}  // namespace korvel::settings
