/*
 * Adds a movie's trace lines to the output text. showTrace queues batches while running_ is set,
 * and losGehts calls appendHeldTrace after clearing it, so they follow in order of arrival.
 */
#include <utility>

#include "ui/output/FrmDOSOutput.h"
#include "ui/output/PlayerOutputLine.h"

namespace korvel::ui {

void FrmDOSOutput::showTrace(unsigned playerStart, const std::string& swfPath, const process::TraceLines& traced) {
    // The compiler's output comes first, whole.
    if (running_) {
        heldTrace_.push_back({playerStart, swfPath, traced});
        return;
    }
    appendTrace(playerStart, swfPath, traced);
}

void FrmDOSOutput::appendHeldTrace() {
    // The member is emptied before the loop, so each batch is written once and the loop walks a
    // list nothing else touches.
    for (const HeldTrace& held : std::exchange(heldTrace_, {})) {
        appendTrace(held.playerStart, held.swfPath, held.traced);
    }
}

void FrmDOSOutput::appendTrace(unsigned playerStart, const std::string& swfPath, const process::TraceLines& traced) {
    // An empty batch neither writes a heading nor brings the window up.
    if (traced.lines.empty()) return;
    std::string text;
    // An empty headedPlayerStart_ equals no number, so the first batch after a run gets a heading.
    const bool headed = headedPlayerStart_ == playerStart;
    if (!headed) {
        const std::string& shown = txtOutputs_.text();
        if (!shown.empty() && shown.back() != '\n') text += "\r\n";
        text += "Trace output of " + swfPath + ":\r\n";
        headedPlayerStart_ = playerStart;
    }
    for (const std::string& line : traced.lines) {
        text += traced.source == process::TraceSource::PlayerOutput ? playerOutputMessage(line) : line;
        text += "\r\n";
    }
    // One change of the text for the whole batch: a flood of traces costs one update a batch.
    txtOutputs_.appendText(text);
    if (!headed && !visible()) show();
}

}  // namespace korvel::ui
