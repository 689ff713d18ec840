/*
 * Reads the debug player's configuration, leaves early when it is unreadable or already set, and
 * otherwise writes the edited text only after a yes.
 */
#include "ui/shared/TraceLogSetting.h"

#include <string>

#include "pipeline/DebugPlayerConfigEdit.h"

namespace korvel::ui {

void offerTraceLog(const Services& services) {
    platform::DebugPlayerConfigFile& config = services.debugPlayerConfig;
    const std::string path = config.path();
    // An empty result has two meanings, told apart by fileExists: a file that is there but
    // unreadable stops here, a missing one goes on to be made.
    const std::optional<std::string> before = config.read();
    // Written only over what was read: a file that cannot be read keeps its lines.
    if (!before && services.files.fileExists(path)) {
        services.messages.show("Korvel could not read " + path + ".", platform::MessageIcon::Stop);
        return;
    }
    if (before && pipeline::traceLogEnabled(*before)) {
        services.messages.show("The trace log of the debug player is on already: " + path +
                               " holds TraceOutputFileEnable=1.");
        return;
    }
    // `before` picks the wording: existing text gives "will set these lines in", no file gives
    // "will make".
    const std::string question = std::string(before ? "Korvel will set these lines in " : "Korvel will make ") + path +
                                 (before ? ", keeping its other lines:" : " with these lines:") + "\r\n\r\n" +
                                 pipeline::traceLogLines +
                                 "\r\n\r\nDebug Flash Players then write what movies trace to their log. Go ahead?";
    if (!services.messages.ask(question)) return;
    // A missing file is edited as empty text, so both cases take the same path.
    if (!config.write(pipeline::withTraceLogEnabled(before.value_or("")))) {
        services.messages.show("Korvel could not write " + path + ".", platform::MessageIcon::Stop);
    }
}

}  // namespace korvel::ui
