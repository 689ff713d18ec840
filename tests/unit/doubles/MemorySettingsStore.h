#pragma once

#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "settings/SettingsStore.h"

namespace korvel::settings {

// One key's text, as stored or as written.
struct StoredText {
    std::string section;
    std::string key;
    std::string text;
    bool operator==(const StoredText&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const StoredText& text) {
    return out << text.section << '\\' << text.key << " = \"" << text.text << '"';
}

// A settings store that lives as long as the object, for tests; it keeps every write in order.
class MemorySettingsStore final : public SettingsStore {
public:
    MemorySettingsStore() = default;
    // Holds these texts of the program's own application, as a later start finds them.
    explicit MemorySettingsStore(const std::vector<StoredText>& stored);

    std::string readSetting(const std::string& application, const std::string& section,
                            const std::string& key) const override;
    void writeSetting(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& text) override;

    const std::vector<StoredText>& writes() const { return writes_; }

private:
    using Address = std::tuple<std::string, std::string, std::string>;
    std::map<Address, std::string> texts_;
    std::vector<StoredText> writes_;
};

}  // namespace korvel::settings
