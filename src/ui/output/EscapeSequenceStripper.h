#pragma once

#include <string>

namespace korvel::ui {

// Takes the terminal escape sequences that a colouring compiler wrapper writes out of output that
// arrives in pieces, also where a piece boundary splits one: control sequences (ESC [ parameters,
// intermediates, a final byte), command strings (ESC ] and its kin, ended by BEL or ESC \) and
// the short ESC forms. The text is UTF-8 decoded from the ANSI code page, where the byte 0x9B
// is a character (and in UTF-8 a continuation byte), so no 8-bit control counts as a sequence.
class EscapeSequenceStripper {
public:
    // `piece` as it is shown: the piece itself when it holds nothing of a sequence, else a text
    // that lasts until the next call.
    const std::string& shown(const std::string& piece);
    // A new run: a sequence the last one left open ends with it.
    void restart() { state_ = State::Text; }

private:
    enum class State { Text, Escape, EscapeIntermediate, ControlSequence, CommandString };
    // Takes the next byte on; true when it is shown.
    bool shows(unsigned char byte);

    State state_ = State::Text;
    std::string shown_;  // one buffer for every piece, so that a piece costs no allocation
};

}  // namespace korvel::ui
