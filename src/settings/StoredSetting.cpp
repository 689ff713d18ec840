/*
 * Reads and writes settings under the program's application name, and lets a stored text through
 * only if it fits the kind of its key. Callers pass a text from readStored on to storedNumber,
 * which does no checking of its own.
 */
#include "settings/StoredSetting.h"

#include <charconv>

#include "settings/TwipsText.h"

namespace korvel::settings {
namespace {

// The whole text has to be a number from 0 to `highest`: with 2, "2" passes, while "3", "-1", "1x"
// and "" give none.
std::optional<int> smallNumber(const std::string& text, int highest) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || number < 0 || number > highest) return std::nullopt;
    return number;
}

bool isWrittenForKind(const std::string& text, SettingKind kind) {
    switch (kind) {
        case SettingKind::Text:
            return true;
        case SettingKind::Check:
        case SettingKind::Index:
            return smallNumber(text, 2).has_value();
        case SettingKind::Twips:
            return twipsFromText(text).has_value();
        case SettingKind::Flag:
            return smallNumber(text, 1).has_value();
    }
    return false;
}

}  // namespace

std::optional<std::string> readStored(const SettingsStore& store, const SettingKey& key) {
    std::string text = store.readSetting(applicationName, key.section, key.key);
    if (text.empty() || !isWrittenForKind(text, key.kind)) return std::nullopt;
    return text;
}

void writeStored(SettingsStore& store, const SettingKey& key, const std::string& text) {
    store.writeSetting(applicationName, key.section, key.key, text);
}

int storedNumber(const std::string& text) {
    int number = 0;
    // A text that does not start with a number leaves the initial 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace korvel::settings
