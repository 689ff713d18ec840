/*
 * Keeps setting texts in a map by application, section and key, and beside it a log of writes that
 * tests can compare.
 */
#include "doubles/MemorySettingsStore.h"

namespace korvel::settings {

MemorySettingsStore::MemorySettingsStore(const std::vector<StoredText>& stored) {
    // Fills the map directly, so stored texts do not show up in writes(); a repeated key keeps its
    // last text.
    for (const StoredText& text : stored) texts_[{applicationName, text.section, text.key}] = text.text;
}

std::string MemorySettingsStore::readSetting(const std::string& application, const std::string& section,
                                             const std::string& key) const {
    // A lookup that misses adds no entry and reads as an empty string, the same as a key stored
    // with empty text.
    const auto found = texts_.find({application, section, key});
    return found == texts_.end() ? std::string() : found->second;
}

void MemorySettingsStore::writeSetting(const std::string& application, const std::string& section,
                                       const std::string& key, const std::string& text) {
    texts_[{application, section, key}] = text;
    // Writes for another application are stored and readable but not logged.
    if (application == applicationName) writes_.push_back({section, key, text});
}

}  // namespace korvel::settings
