#include "model/Keys.h"
#include "pipeline/GivenFile.h"
#include "pipeline/PlayerVersions.h"
#include "ui/shared/Module1.h"

namespace korvel::ui {

void Module1::setTimer() { windows_.form1()["Timer1"].setEnabled(true); }

std::optional<std::int16_t> Module1::shortcutPlayer() const {
    // The list offers the players in order; no chosen item chooses nothing.
    const int index = windows_.form1()["comboPlayer"].listIndex();
    if (index < 0 || index >= static_cast<int>(pipeline::playerVersions.size())) return std::nullopt;
    return pipeline::playerVersions[static_cast<size_t>(index)];
}

void Module1::keysSenden() {
    const std::optional<std::int16_t> version = shortcutPlayer();
    if (!version) return;
    if (compileMode) {
        compileAndOpen(*version);
    } else {
        openInPlayer(*version);
    }
}

void Module1::openGivenFile(const std::string& path) {
    if (compiling_) return;
    switch (pipeline::givenFileOf(path)) {
        case pipeline::GivenFile::Source:
            windows_.form1()["textAs"].setText(path);
            keysSenden();
            break;
        case pipeline::GivenFile::Swf:
            if (const std::optional<std::int16_t> version = shortcutPlayer()) openDroppedSwf(*version, path);
            break;
        case pipeline::GivenFile::Other:
            break;
    }
}

void Module1::shortcutKeyDown(int keyCode, int shift) {
    if (compiling_) return;
    if (keyCode == keyF5) {
        setTimer();
    } else if (keyCode == keyReturn && shift == ctrlMask) {
        keysSenden();
    }
}

void Module1::errorKeyDown(int keyCode, int shift) {
    if (keyCode != keyF4 || (shift != 0 && shift != shiftMask)) return;
    // A closed output window took its output with it: no error to go to.
    CompilerOutput* output = windows_.frmDOSOutput.existing();
    if (!output) return;
    // Before the error opens, so that the editor comes up in front of it.
    output->show();
    output->goToError(shift == shiftMask ? Direction::Previous : Direction::Next);
}

}  // namespace korvel::ui
