#pragma once

#include <string>

namespace korvel::settings {

// Per-user texts addressed by application, section and key. An absent key reads as the empty
// text; a store that cannot be read or written reads as empty and writes nothing.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string readSetting(const std::string& application, const std::string& section,
                                    const std::string& key) const = 0;
    virtual void writeSetting(const std::string& application, const std::string& section,
                              const std::string& key, const std::string& text) = 0;
};

inline constexpr const char* applicationName = "Wendrik";

}  // namespace korvel::settings
