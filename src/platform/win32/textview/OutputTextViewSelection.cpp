/*
 * Turns mouse, keyboard and edit-control messages into a selection held as two byte offsets into
 * the UTF-8 text: `anchor_` stays put while `caret_` moves, and either may come first. Input finds
 * a position from a point, a line or a character step and hands it to `moveCaret`, which reports
 * the selection to the model, then scrolls and repaints. `pointOf` and `positionInLine` convert
 * between offsets and pixels and must add up advances alike.
 */
#include <algorithm>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/textview/Clipboard.h"
#include "platform/win32/textview/OutputTextView.h"
#include "platform/win32/textview/Utf8Units.h"

namespace korvel::win32 {
namespace {

// A held key sets the top bit of the returned SHORT, which makes it negative.
bool keyHeld(int key) { return GetKeyState(key) < 0; }

}  // namespace

void OutputTextView::onLeftButtonDown(POINT point, bool extend) {
    SetFocus(window_);
    // With the capture, moves outside the window still arrive, so a drag can go past its edges.
    SetCapture(window_);
    catchUp();
    moveCaret(positionAt(point), extend);
}

void OutputTextView::onMouseMove(POINT point) { moveCaret(positionAt(point), true); }

void OutputTextView::onLeftButtonDoubleClick(POINT point) {
    catchUp();
    // The caret moves first, so the model has the clicked position before it hears of the double
    // click.
    moveCaret(positionAt(point), false);
    model_.userDoubleClick();
}

void OutputTextView::onRightButtonDown(POINT point) {
    SetFocus(window_);
    catchUp();
    // As in editors: a click into the selection keeps it for the menu's copy.
    const size_t position = positionAt(point);
    // Both ends count as inside: with 5 to 9 selected, a click at 5 or 9 keeps it and one at 10
    // drops it.
    if (position < std::min(anchor_, caret_) || position > std::max(anchor_, caret_)) moveCaret(position, false);
}

void OutputTextView::onKeyDown(WPARAM key) {
    catchUp();
    const bool control = keyHeld(VK_CONTROL);
    const size_t line = lines_.lineOf(caret_);
    const size_t page = static_cast<size_t>(visibleLines());
    const int x = pointOf(caret_).x;
    switch (key) {
        case VK_LEFT:
            return moveCaret(stepLeft(caret_), keyHeld(VK_SHIFT));
        case VK_RIGHT:
            return moveCaret(stepRight(caret_), keyHeld(VK_SHIFT));
        case VK_UP:
            return moveCaret(line > 0 ? positionInLine(line - 1, x) : 0, keyHeld(VK_SHIFT));
        case VK_DOWN:
            return moveCaret(line + 1 < lines_.count() ? positionInLine(line + 1, x) : textLength(),
                             keyHeld(VK_SHIFT));
        case VK_PRIOR:
            return moveCaret(positionInLine(line > page ? line - page : 0, x), keyHeld(VK_SHIFT));
        case VK_NEXT:
            // The last line is the limit: from index 95 in 100 lines with a page of 20, min(115,
            // 99) gives 99.
            return moveCaret(positionInLine(std::min(line + page, lines_.count() - 1), x), keyHeld(VK_SHIFT));
        case VK_HOME:
            return moveCaret(control ? 0 : lines_.start(line), keyHeld(VK_SHIFT));
        case VK_END:
            return moveCaret(control ? textLength() : lineEndBeforeBreak(line), keyHeld(VK_SHIFT));
        case 'A':
            if (control) {
                anchor_ = 0;
                moveCaret(textLength(), true);
            }
            return;
        case 'C':
        case VK_INSERT:
            if (control) copySelection();
            return;
        default:
            return;
    }
}

void OutputTextView::onFocus(bool gained) {
    if (gained) {
        showCaret();
    } else {
        // A thread's message queue has one caret, so it is given up with the focus and created
        // anew when that returns.
        DestroyCaret();
    }
    // The selection shows only while focused, as in an edit control.
    InvalidateRect(window_, nullptr, FALSE);
    const auto code = static_cast<WORD>(gained ? EN_SETFOCUS : EN_KILLFOCUS);
    SendMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), code),
                 reinterpret_cast<LPARAM>(window_));
}

LRESULT OutputTextView::onGetSelection(DWORD* start, DWORD* end) {
    catchUp();
    // Edit-control messages count UTF-16 units.
    const auto first = static_cast<DWORD>(utf16Offset(text(), std::min(anchor_, caret_)));
    const auto last = static_cast<DWORD>(utf16Offset(text(), std::max(anchor_, caret_)));
    if (start) *start = first;
    if (end) *end = last;
    // The result has 16 bits for each offset: an end of 70000 returns -1, and only `*end` can
    // carry it.
    return first > 0xFFFF || last > 0xFFFF ? -1 : MAKELRESULT(first, last);
}

void OutputTextView::onSetSelection(int start, int end) {
    catchUp();
    // Edit-control messages count UTF-16 units.
    const auto position = [this](int value) {
        return value < 0 ? textLength() : bytePositionOfUtf16(text(), static_cast<size_t>(value));
    };
    // As in an edit control: a start of -1 only drops the selection, an end of -1 means the end.
    caret_ = start < 0 ? caret_ : position(end);
    // Reads `caret_` after it was set above: start 2 and end -1 in ten ASCII characters give
    // anchor 2 and caret 10, while a negative start puts the anchor on the unmoved caret.
    anchor_ = start < 0 ? caret_ : bytePositionOfUtf16(text(), static_cast<size_t>(start));
    reportSelection();
    InvalidateRect(window_, nullptr, FALSE);
    placeCaret();
}

void OutputTextView::reportSelection() {
    const size_t first = std::min(anchor_, caret_);
    model_.userSetSelection(static_cast<int>(first), static_cast<int>(std::max(anchor_, caret_) - first));
}

void OutputTextView::moveCaret(size_t caret, bool extend) {
    caret_ = caret;
    if (!extend) anchor_ = caret;
    reportSelection();
    // This only adjusts `topLine_`; `scrollTo` then applies it, and runs even when it is unchanged
    // because the selection must be repainted.
    scrollCaretIntoView();
    scrollTo(topLine_);
}

void OutputTextView::showCaret() {
    CreateCaret(window_, nullptr, 1, widths_.lineHeight());
    placeCaret();
    ShowCaret(window_);
}

void OutputTextView::placeCaret() {
    // Without the focus the caret may belong to another window of the thread, which this would
    // move.
    if (GetFocus() != window_) return;
    const POINT point = pointOf(caret_);
    SetCaretPos(point.x, point.y);
}

POINT OutputTextView::pointOf(size_t position) {
    const size_t line = lines_.lineOf(position);
    int x = 0;
    for (size_t index = lines_.start(line); index < position; index += utf16UnitsAt(text(), index).bytes) {
        x += advanceAt(index, x);
    }
    const long long row = static_cast<long long>(line) - static_cast<long long>(topLine_);
    return {margin + x, static_cast<LONG>(row * widths_.lineHeight())};
}

// A negative y gets its own row -1 because division rounds towards zero: -5 / 16 would be 0. The
// clamp needs at least one line.
size_t OutputTextView::positionAt(POINT point) {
    // Above or below the view the line next to it is meant: dragging there scrolls.
    const long long row = point.y >= 0 ? point.y / widths_.lineHeight() : -1;
    const long long line = std::clamp(static_cast<long long>(topLine_) + row, 0LL,
                                      static_cast<long long>(lines_.count()) - 1);
    return positionInLine(static_cast<size_t>(line), point.x);
}

size_t OutputTextView::positionInLine(size_t line, int x) {
    const size_t end = lineEndBeforeBreak(line);
    int pen = margin;
    for (size_t position = lines_.start(line); position < end; position += utf16UnitsAt(text(), position).bytes) {
        const int advance = advanceAt(position, pen - margin);
        // The nearer edge wins: for an advance of 8 at pen 40, x 43 gives this character's start
        // and 44 goes on to the next.
        if (x < pen + advance / 2) return position;
        pen += advance;
    }
    return end;
}

size_t OutputTextView::lineEndBeforeBreak(size_t line) const {
    const std::string_view text = this->text();
    size_t end = lines_.end(line, text.size());
    while (end > lines_.start(line) && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
    return end;
}

size_t OutputTextView::stepLeft(size_t position) const {
    const std::string_view text = this->text();
    // A CR LF pair is one step: in "a\r\nb" this goes from 3 to 1, and `stepRight` from 1 to 3.
    if (position >= 2 && text[position - 1] == '\n' && text[position - 2] == '\r') return position - 2;
    return previousCharacterStart(text, position);
}

size_t OutputTextView::stepRight(size_t position) const {
    const std::string_view text = this->text();
    if (position + 1 < text.size() && text[position] == '\r' && text[position + 1] == '\n') return position + 2;
    return position < text.size() ? position + utf16UnitsAt(text, position).bytes : text.size();
}

int OutputTextView::advanceAt(size_t position, int x) { return widths_.advance(utf16UnitsAt(text(), position), x); }

void OutputTextView::copySelection() const {
    const size_t first = std::min(anchor_, caret_);
    const size_t last = std::max(anchor_, caret_);
    if (first < last) copyToClipboard(window_, toWide(text().substr(first, last - first)));
}

}  // namespace korvel::win32
