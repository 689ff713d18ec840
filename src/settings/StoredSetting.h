#pragma once

#include <optional>
#include <string>

#include "settings/SettingsStore.h"

namespace korvel::settings {

// What a key holds, and so which texts the program writes for it.
enum class SettingKind {
    Text,   // a field's text as shown
    Check,  // a check box state: "0", "1", or "2" for greyed
    Index,  // a zero-based list index: "0" to "2"
    Twips,  // a window's edge or size in twips
    Flag,   // "1" on, "0" off
};

struct SettingKey {
    const char* section;
    const char* key;
    SettingKind kind;
};

// The stored text of a key of the program's own application; none when the key is absent or
// empty, or holds a text the program never writes for its kind (such a text is not trusted).
std::optional<std::string> readStored(const SettingsStore& store, const SettingKey& key);
void writeStored(SettingsStore& store, const SettingKey& key, const std::string& text);

// The number that a stored check, index, twips or flag text holds; readStored has vetted it.
int storedNumber(const std::string& text);

}  // namespace korvel::settings
