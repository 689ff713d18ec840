#include "platform/win32/textview/OutputTextView.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/LineBreaks.h"
#include "platform/win32/base/DeviceContexts.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/textview/Clipboard.h"
#include "platform/win32/textview/LinkColour.h"
#include "platform/win32/textview/Utf8Units.h"

namespace korvel::win32 {
namespace {

constexpr UINT refreshMessage = WM_USER + 1;
constexpr ULONGLONG refreshIntervalMilliseconds = 250;
constexpr int margin = 2;
constexpr int wheelLines = 3;
// Narrower than this the text still wraps at this width, so that a window made very small does
// not turn every character into a line of its own.
constexpr int narrowestWrapInCharacters = 16;
// A line longer than this is never a link: it is not looked at whole on each paint.
constexpr size_t longestLinkLine = 4096;

bool keyHeld(int key) { return GetKeyState(key) < 0; }

}  // namespace

void OutputTextView::registerClass(HINSTANCE instance) {
    registerWindowClass(instance, outputTextViewClassName, IDC_IBEAM, nullptr, CS_DBLCLKS);
}

bool OutputTextView::mirror(ui::ControlProperty property) {
    switch (property) {
        case ui::ControlProperty::Text:
            shownBytes_ = 0;
            lines_.clear();
            anchor_ = caret_ = topLine_ = 0;
            // The model keeps its selection unless it follows the end: shown as it has it.
            modelSelectionPending_ = true;
            refresh();
            return true;
        case ui::ControlProperty::TextAppended:
            // Laid out as it arrives, between the reads of a run, rather than all at once when shown.
            if (window_) layOutArrivedText();
            scheduleRefresh();
            return true;
        case ui::ControlProperty::Selection:
            modelSelectionPending_ = true;
            scheduleRefresh();
            return true;
        default:
            return false;
    }
}

LRESULT OutputTextView::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            window_ = window;
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_NCDESTROY:
            window_ = nullptr;
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_CREATE:
            onCreate();
            return 0;
        case WM_PAINT:
            onPaint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // every pixel is painted with its line
        case WM_SIZE:
            onSize();
            return 0;
        case WM_SETFONT:
            onSetFont(reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(widths_.font());
        case WM_VSCROLL:
            onVerticalScroll(LOWORD(wParam));
            return 0;
        case WM_MOUSEWHEEL:
            onMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            onLeftButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, (wParam & MK_SHIFT) != 0);
            return 0;
        case WM_MOUSEMOVE:
            if (GetCapture() == window_) onMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_LBUTTONDBLCLK:
            onLeftButtonDoubleClick({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_RBUTTONDOWN:
            // Then DefWindowProc turns the button's release into WM_CONTEXTMENU for the parent.
            onRightButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == window_) ReleaseCapture();
            return 0;
        case WM_KEYDOWN:
            onKeyDown(wParam);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            onFocus(message == WM_SETFOCUS);
            return 0;
        case WM_GETTEXTLENGTH:
            catchUp();
            return utf16Offset(text(), textLength());
        case WM_GETTEXT:
            return onGetText(static_cast<size_t>(wParam), reinterpret_cast<wchar_t*>(lParam));
        case WM_SETTEXT:
            onSetText(reinterpret_cast<const wchar_t*>(lParam));
            return TRUE;
        case EM_GETSEL:
            return onGetSelection(reinterpret_cast<DWORD*>(wParam), reinterpret_cast<DWORD*>(lParam));
        case EM_SETSEL:
            onSetSelection(static_cast<int>(wParam), static_cast<int>(lParam));
            return 0;
        case EM_GETLINECOUNT:
            catchUp();
            return static_cast<LRESULT>(lines_.count());
        case EM_GETFIRSTVISIBLELINE:
            catchUp();
            return static_cast<LRESULT>(topLine_);
        case WM_COPY:
            copySelection();
            return 0;
        case refreshMessage:
            refreshPosted_ = false;
            if (dirty_) refresh();
            return 0;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void OutputTextView::onCreate() {
    wrapWidth_ = wrapWidthForClient();
    catchUp();
}

int OutputTextView::wrapWidthForClient() const {
    RECT client;
    GetClientRect(window_, &client);
    return std::max(static_cast<int>(client.right) - 2 * margin,
                    narrowestWrapInCharacters * widths_.averageWidth());
}

void OutputTextView::scheduleRefresh() {
    dirty_ = true;
    if (GetTickCount64() - lastRefresh_ >= refreshIntervalMilliseconds) {
        refresh();
    } else if (!refreshPosted_ && window_) {
        refreshPosted_ = PostMessageW(window_, refreshMessage, 0, 0) != FALSE;
    }
}

void OutputTextView::refresh() {
    dirty_ = false;
    if (!window_) return;
    catchUp();
    updateScrollBar();
    InvalidateRect(window_, nullptr, FALSE);
    // While a run blocks the message loop nothing else would paint.
    UpdateWindow(window_);
    placeCaret();
    lastRefresh_ = GetTickCount64();
}

void OutputTextView::layOutArrivedText() {
    // The model's text only grows between two settings of the whole text, which lay out anew.
    const size_t whole = wholeCharactersEnd(model_.text());
    if (whole == shownBytes_) return;
    shownBytes_ = whole;
    lines_.extend(text(), widths_, wrapWidth_);
}

void OutputTextView::catchUp() {
    layOutArrivedText();
    if (!modelSelectionPending_) return;
    modelSelectionPending_ = false;
    const auto start = static_cast<size_t>(model_.selectionStart());
    anchor_ = std::min(start, shownBytes_);
    caret_ = std::min(start + static_cast<size_t>(model_.selectionLength()), shownBytes_);
    scrollCaretIntoView();
}

void OutputTextView::relayout() {
    const size_t firstShown = lines_.start(std::min(topLine_, lines_.count() - 1));
    lines_.clear();
    lines_.extend(text(), widths_, wrapWidth_);
    topLine_ = std::min(lines_.lineOf(firstShown), lastTopLine());
}

void OutputTextView::onSize() {
    if (wrapWidthForClient() != wrapWidth_) {
        wrapWidth_ = wrapWidthForClient();
        relayout();
    }
    scrollTo(topLine_);
}

void OutputTextView::onSetFont(HFONT font, bool redraw) {
    widths_.setFont(font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    wrapWidth_ = wrapWidthForClient();
    relayout();
    scrollTo(topLine_);
    // The caret takes the new line height.
    if (GetFocus() == window_) showCaret();
    if (redraw) UpdateWindow(window_);
}

void OutputTextView::onPaint() {
    const PaintDeviceContext paint(window_);
    HDC dc = paint.get();
    // The parent picks the colours, as it does for its edit controls.
    const auto dcParameter = reinterpret_cast<WPARAM>(dc);
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(window_), WM_CTLCOLORSTATIC, dcParameter, reinterpret_cast<LPARAM>(window_)));
    if (!brush) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        brush = GetSysColorBrush(COLOR_WINDOW);
    }
    const COLORREF text = GetTextColor(dc);
    const COLORREF back = GetBkColor(dc);
    const COLORREF link = linkColour(back);
    SelectObject(dc, widths_.font());
    RECT client;
    GetClientRect(window_, &client);
    int top = 0;
    for (size_t line = topLine_; line < lines_.count() && top < client.bottom; ++line) {
        drawLine(dc, line, top, client.right, isLinkLine(line) ? link : text, back);
        top += widths_.lineHeight();
    }
    RECT rest{0, top, client.right, client.bottom};
    FillRect(dc, &rest, brush);
}

void OutputTextView::drawLine(HDC dc, size_t line, int top, int right, COLORREF text, COLORREF back) {
    const std::string_view all = this->text();
    const size_t begin = lines_.start(line);
    const size_t end = lines_.end(line, all.size());
    // The line's UTF-16 units, each with its advance, and where each byte position falls.
    std::wstring glyphs;
    std::vector<INT> advances;
    std::vector<int> offsets{0};          // pen position before each unit
    std::vector<size_t> unitOf(end - begin + 1, 0);  // the unit at each byte position
    for (size_t position = begin; position < end;) {
        const Utf16Units character = utf16UnitsAt(all, position);
        unitOf[position - begin] = glyphs.size();
        for (size_t unit = 0; unit < character.count; ++unit) {
            wchar_t glyph = character.units[unit];
            advances.push_back(widths_.advance(glyph, offsets.back()));
            offsets.push_back(offsets.back() + advances.back());
            if (glyph == L'\t' || glyph == L'\r' || glyph == L'\n') glyph = L' ';
            glyphs += glyph;
        }
        position += character.bytes;
    }
    unitOf[end - begin] = glyphs.size();
    const bool showSelection = GetFocus() == window_;
    const size_t selectionStart = std::clamp(showSelection ? std::min(anchor_, caret_) : end, begin, end);
    const size_t selectionEnd = std::clamp(showSelection ? std::max(anchor_, caret_) : end, begin, end);
    struct Run {
        size_t from, to;
        bool selected;
    };
    const Run runs[] = {
        {begin, selectionStart, false}, {selectionStart, selectionEnd, true}, {selectionEnd, end, false}};
    int left = 0;
    for (const Run& run : runs) {
        const bool last = &run == &runs[2];
        if (run.from == run.to && !last) continue;
        const size_t from = unitOf[run.from - begin];
        const size_t to = unitOf[run.to - begin];
        const RECT box{left, top, last ? right : margin + offsets[to], top + widths_.lineHeight()};
        SetTextColor(dc, run.selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
        SetBkColor(dc, run.selected ? GetSysColor(COLOR_HIGHLIGHT) : back);
        ExtTextOutW(dc, margin + offsets[from], top, ETO_OPAQUE | ETO_CLIPPED, &box, glyphs.data() + from,
                    static_cast<UINT>(to - from), advances.data() + from);
        left = box.right;
    }
}

bool OutputTextView::isLinkLine(size_t line) const {
    if (!model_.IsLinkLine) return false;
    const std::string_view all = text();
    const size_t position = lines_.start(line);
    // Looked for within reach only: a line of megabytes would cost that much on every paint.
    const size_t reachBack = std::min(position, longestLinkLine);
    const std::string_view reach = all.substr(position - reachBack, reachBack + longestLinkLine + 1);
    const ui::TextLine textLine = ui::textLineAt(reach, reachBack);
    // Starting where the reach does, it may have started further back.
    if (textLine.start == 0 && reachBack < position) return false;
    return textLine.length <= longestLinkLine && model_.IsLinkLine(ui::textOf(reach, textLine));
}

int OutputTextView::visibleLines() const {
    RECT client;
    GetClientRect(window_, &client);
    return std::max(1, static_cast<int>(client.bottom) / widths_.lineHeight());
}

size_t OutputTextView::lastTopLine() const {
    const auto visible = static_cast<size_t>(visibleLines());
    return lines_.count() > visible ? lines_.count() - visible : 0;
}

void OutputTextView::scrollTo(size_t topLine) {
    topLine_ = std::min(topLine, lastTopLine());
    updateScrollBar();
    InvalidateRect(window_, nullptr, FALSE);
    placeCaret();
}

void OutputTextView::scrollCaretIntoView() {
    const size_t line = lines_.lineOf(caret_);
    const auto visible = static_cast<size_t>(visibleLines());
    if (line < topLine_) {
        topLine_ = line;
    } else if (line >= topLine_ + visible) {
        topLine_ = line + 1 - visible;
    }
    topLine_ = std::min(topLine_, lastTopLine());
}

void OutputTextView::updateScrollBar() {
    if (!(GetWindowLongW(window_, GWL_STYLE) & WS_VSCROLL)) return;
    // Kept visible when not needed, so that the wrap width does not change with it.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL};
    info.nMax = static_cast<int>(lines_.count()) - 1;
    info.nPage = static_cast<UINT>(visibleLines());
    info.nPos = static_cast<int>(topLine_);
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
}

void OutputTextView::onVerticalScroll(int request) {
    catchUp();
    const auto page = static_cast<size_t>(visibleLines());
    switch (request) {
        case SB_LINEUP:
            scrollTo(topLine_ > 0 ? topLine_ - 1 : 0);
            break;
        case SB_LINEDOWN:
            scrollTo(topLine_ + 1);
            break;
        case SB_PAGEUP:
            scrollTo(topLine_ > page ? topLine_ - page : 0);
            break;
        case SB_PAGEDOWN:
            scrollTo(topLine_ + page);
            break;
        case SB_TOP:
            scrollTo(0);
            break;
        case SB_BOTTOM:
            scrollTo(lastTopLine());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info{sizeof info, SIF_TRACKPOS};
            GetScrollInfo(window_, SB_VERT, &info);
            scrollTo(static_cast<size_t>(std::max(0, info.nTrackPos)));
            break;
        }
        default:
            break;
    }
}

void OutputTextView::onMouseWheel(int delta) {
    catchUp();
    const int lines = delta * wheelLines / WHEEL_DELTA;
    const auto top = static_cast<long long>(topLine_) - (lines != 0 ? lines : (delta > 0 ? 1 : -1));
    scrollTo(static_cast<size_t>(std::max(0LL, top)));
}

void OutputTextView::onLeftButtonDown(POINT point, bool extend) {
    SetFocus(window_);
    SetCapture(window_);
    catchUp();
    moveCaret(positionAt(point), extend);
}

void OutputTextView::onMouseMove(POINT point) { moveCaret(positionAt(point), true); }

void OutputTextView::onLeftButtonDoubleClick(POINT point) {
    catchUp();
    moveCaret(positionAt(point), false);
    model_.userDoubleClick();
}

void OutputTextView::onRightButtonDown(POINT point) {
    SetFocus(window_);
    catchUp();
    // As in editors: a click into the selection keeps it for the menu's copy.
    const size_t position = positionAt(point);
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
        DestroyCaret();
    }
    // The selection shows only while focused, as in an edit control.
    InvalidateRect(window_, nullptr, FALSE);
    const auto code = static_cast<WORD>(gained ? EN_SETFOCUS : EN_KILLFOCUS);
    SendMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), code),
                 reinterpret_cast<LPARAM>(window_));
}

LRESULT OutputTextView::onGetText(size_t capacity, wchar_t* buffer) {
    catchUp();
    if (capacity == 0 || !buffer) return 0;
    const std::wstring wide = toWide(text());
    const size_t copied = std::min(capacity - 1, wide.size());
    std::copy_n(wide.data(), copied, buffer);
    buffer[copied] = L'\0';
    return static_cast<LRESULT>(copied);
}

void OutputTextView::onSetText(const wchar_t* text) {
    // Emptied first: the model's change handlers may ask for a refresh before the model returns.
    shownBytes_ = 0;
    lines_.clear();
    anchor_ = caret_ = topLine_ = 0;
    modelSelectionPending_ = true;
    model_.userSetText(toUtf8(text ? text : L""));
    refresh();
}

LRESULT OutputTextView::onGetSelection(DWORD* start, DWORD* end) {
    catchUp();
    // Edit-control messages count UTF-16 units.
    const auto first = static_cast<DWORD>(utf16Offset(text(), std::min(anchor_, caret_)));
    const auto last = static_cast<DWORD>(utf16Offset(text(), std::max(anchor_, caret_)));
    if (start) *start = first;
    if (end) *end = last;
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
    scrollCaretIntoView();
    scrollTo(topLine_);
}

void OutputTextView::showCaret() {
    CreateCaret(window_, nullptr, 1, widths_.lineHeight());
    placeCaret();
    ShowCaret(window_);
}

void OutputTextView::placeCaret() {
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
