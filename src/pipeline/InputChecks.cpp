/*
 * Judges the paths in the options window by their endings and returns small codes that the error
 * reports turn into messages. The same target lookup serves the checks and the command line, so
 * both read the same field.
 */
#include "pipeline/InputChecks.h"

#include <string>

#include "model/Window.h"
#include "pipeline/FieldPath.h"
#include "pipeline/PlayerVersions.h"

namespace korvel::pipeline {

bool endsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

std::string swfTargetField(const ui::Window& form) {
    return form["createHeader"].checked() ? "textSwfSave" : "textSwfFind";
}

std::string swfTarget(const ui::Window& form) { return fieldPath(form, swfTargetField(form)); }

std::string playerPathField(std::int16_t version) { return "textPlayer" + std::to_string(version); }

std::int16_t inputStateOf(const ui::Window& form) {
    // The first failure wins: a wrong compiler and a wrong target together give 1, and 3 appears
    // only once the first two pass.
    if (!endsWith(fieldPath(form, "Text1"), "mtasc.exe")) return 1;
    if (!endsWith(fieldPath(form, "textAs"), ".as")) return 2;
    return endsWith(swfTarget(form), ".swf") ? 0 : 3;
}

std::int16_t unusablePlayer(const ui::Window& form, std::int16_t version) {
    // Leaves before a field name is built, as only known versions have a path field.
    if (!isPlayerVersion(version)) return 0;
    return endsWith(fieldPath(form, playerPathField(version)), ".exe") ? 0 : version;
}

}  // namespace korvel::pipeline
