#pragma once

#include <map>
#include <string>

namespace korvel::e2e {

// "Section\key" -> text, for every REG_SZ value of the program's sections.
using SettingsListing = std::map<std::string, std::string>;

// What `reg query` lists under HKCU\Software\Wendrik\Path, Position and Settings: the program's
// stored texts as a user or an administrator sees them, read by Wine's own reg.exe.
SettingsListing listedSettings();

// Stores a text the way the program stores its settings, for a start that finds it.
void storeSetting(const std::string& section, const std::string& key, const std::string& text);

}  // namespace korvel::e2e
