#pragma once

#include <map>
#include <string>
#include <tuple>

#include "settings/SettingsStore.h"

namespace korvel::settings {

// A settings store that lives as long as the object, for tests.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string readSetting(const std::string& application, const std::string& section,
                            const std::string& key) const override;
    void writeSetting(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& text) override;

private:
    using Address = std::tuple<std::string, std::string, std::string>;
    std::map<Address, std::string> texts_;
};

}  // namespace korvel::settings
