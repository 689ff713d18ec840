#include "pipeline/CommandLine.h"

#include "model/Window.h"
#include "pipeline/FieldPath.h"
#include "pipeline/InputChecks.h"
#include "pipeline/TextLength.h"
#include "process/CommandLineWords.h"

namespace korvel::pipeline {

using process::closedByQuote;

std::string commandLineWord(const std::string& path) {
    const bool hasBlank = path.find_first_of(" \t") != std::string::npos;
    const bool quoted = !path.empty() && path.front() == '"';
    return hasBlank && !quoted ? "\"" + closedByQuote(path) : path;
}

std::string composeCommandLine(const ui::Window& form) {
    auto text = [&form](const char* name) -> const std::string& { return form[name].text(); };
    auto checked = [&form](const char* name) { return form[name].checked(); };
    auto path = [&form](const char* name) { return fieldPath(form, name); };
    auto quoted = [](const std::string& fragment, const std::string& value) { return fragment + closedByQuote(value); };

    std::string line = commandLineWord(path("Text1"));
    line += quoted(" -swf \"", swfTarget(form));
    if (checked("createHeader")) {
        line += " -header " + text("breite") + ":" + text("hoehe") + ":" + text("frameRate") + ":" + text("farbe");
    }
    // The blank after -main belongs to the fragment, so two blanks follow it: the compiler splits
    // on runs of blanks, and lines composed before must read exactly the same.
    if (checked("CheckMain")) line += " -main ";
    if (checked("checkPlayer")) line += " -version " + form["Combo1"].listText();
    if (checked("checkStrict")) line += " -strict";
    if (checked("checkFrame")) line += " -frame " + text("textFrame");
    if (checked("CheckPath")) {
        for (const char* field : {"textPath1", "textPath2", "textPath3"}) {
            if (text(field) != classPathPlaceholder) line += quoted(" -cp \"", text(field));
        }
    }
    if (checked("checkMx")) line += " -mx";
    if (checked("checkExclude") && !text("textExclude").empty()) line += quoted(" -exclude \"", text("textExclude"));
    if (checked("checkVerbose")) line += " -v";
    // A trace function ("Class.method") or a package path of three characters or fewer is taken
    // for a field still being typed and left out, rather than breaking the compile.
    if (checked("checkTrace") && characterCount(text("textTrace")) > 3) line += quoted(" -trace \"", text("textTrace"));
    if (checked("checkPack") && characterCount(text("textPack")) > 3) line += quoted(" -pack \"", text("textPack"));
    if (checked("checkGroup")) line += " -group";
    if (checked("checkKeep")) line += " -keep";
    if (checked("checkMsvc")) line += " -msvc";
    line += quoted(" \"", path("textAs"));
    return line;
}

}  // namespace korvel::pipeline
