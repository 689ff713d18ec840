#include "pipeline/InputChecks.h"

#include <string>

#include "ui/model/Window.h"

namespace korvel::pipeline {

bool endsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

std::int16_t inputStateOf(const ui::Window& form) {
    if (!endsWith(form["Text1"].text(), "mtasc.exe")) return 1;
    if (!endsWith(form["textAs"].text(), ".as")) return 2;
    const char* target = form["createHeader"].checked() ? "textSwfSave" : "textSwfFind";
    return endsWith(form[target].text(), ".swf") ? 0 : 3;
}

std::int16_t unusablePlayer(const ui::Window& form, std::int16_t version) {
    if (version < 6 || version > 8) return 0;
    return endsWith(form["textPlayer" + std::to_string(version)].text(), ".exe") ? 0 : version;
}

}  // namespace korvel::pipeline
