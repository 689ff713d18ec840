#include "ui/output/EscapeSequenceStripper.h"

namespace korvel::ui {
namespace {

constexpr unsigned char escape = 0x1B;
constexpr unsigned char bell = 0x07;

bool between(unsigned char byte, unsigned char first, unsigned char last) { return byte >= first && byte <= last; }

// ESC ] (operating system command), ESC P (device control), ESC X, ESC ^ and ESC _: a text of any
// length up to its end.
bool opensCommandString(unsigned char byte) {
    return byte == ']' || byte == 'P' || byte == 'X' || byte == '^' || byte == '_';
}

}  // namespace

const std::string& EscapeSequenceStripper::shown(const std::string& piece) {
    // Nearly all output holds no escape: handed back as it is, copied nowhere.
    if (state_ == State::Text && piece.find(static_cast<char>(escape)) == std::string::npos) return piece;
    shown_.clear();
    for (const char byte : piece) {
        if (shows(static_cast<unsigned char>(byte))) shown_ += byte;
    }
    return shown_;
}

bool EscapeSequenceStripper::shows(unsigned char byte) {
    // An escape starts a sequence anew wherever it stands; in a command string ESC \ ends it.
    if (byte == escape) {
        state_ = State::Escape;
        return false;
    }
    switch (state_) {
        case State::Text:
            return true;
        case State::Escape:
            if (byte == '[') {
                state_ = State::ControlSequence;
                return false;
            }
            if (opensCommandString(byte)) {
                state_ = State::CommandString;
                return false;
            }
            if (between(byte, 0x20, 0x2F)) {
                state_ = State::EscapeIntermediate;
                return false;
            }
            if (between(byte, 0x30, 0x7E)) {
                state_ = State::Text;
                return false;
            }
            break;
        case State::EscapeIntermediate:
            if (between(byte, 0x20, 0x2F)) return false;
            if (between(byte, 0x30, 0x7E)) {
                state_ = State::Text;
                return false;
            }
            break;
        case State::ControlSequence:
            if (between(byte, 0x20, 0x3F)) return false;  // parameters and intermediates
            if (between(byte, 0x40, 0x7E)) {
                state_ = State::Text;
                return false;
            }
            break;
        case State::CommandString:
            if (byte == bell) {
                state_ = State::Text;
                return false;
            }
            // No command string holds a line break: one left open does not swallow the lines
            // after it, with their errors.
            if (byte != '\r' && byte != '\n') return false;
            break;
    }
    // No byte of a sequence: the broken sequence ends, and the byte shows, so that neither a
    // character nor a line break is lost to it.
    state_ = State::Text;
    return true;
}

}  // namespace korvel::ui
