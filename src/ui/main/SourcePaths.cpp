#include "pipeline/FieldPath.h"
#include "ui/main/Form1.h"

namespace korvel::ui {
namespace {

// The new SWF beside a source, named after it: C:\work\src\Main.as gives C:\work\src\Main.swf.
std::string swfBeside(const std::string& source) {
    const size_t nameStart = source.find_last_of("\\/") + 1;  // 0 when it has no folder
    const size_t dot = source.find_last_of('.');
    const size_t nameEnd = dot != std::string::npos && dot >= nameStart ? dot : source.size();
    return source.substr(0, nameEnd) + ".swf";
}

}  // namespace

void Form1::takePath(Control& field, const std::string& path) {
    field.setText(path);
    if (field.name() != "textAs") return;
    Control& target = (*this)["textSwfSave"];
    const std::string source = pipeline::trimmedPath(path);
    // A target the user gave is theirs: only an empty one is named after the source.
    if (!source.empty() && pipeline::trimmedPath(target.text()).empty()) target.setText(swfBeside(source));
}

}  // namespace korvel::ui
