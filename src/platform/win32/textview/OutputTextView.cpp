/*
 * Keeps the wrapped lines of a window in step with a text that the model holds and extends, and
 * answers edit-control messages from them. Changes of the model come in through mirror, window
 * messages through handleMessage. catchUp brings layout and selection up to date without painting,
 * and the text and line queries here call it before they answer; refresh does the same and paints,
 * and scheduleRefresh limits how often that happens. lines_ must always be the layout of the first
 * shownBytes_ bytes at wrapWidth_, so whatever changes one of them has to bring the others along.
 */
#include "platform/win32/textview/OutputTextView.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/textview/Utf8Units.h"

namespace korvel::win32 {
namespace {

constexpr UINT refreshMessage = WM_USER + 1;
constexpr ULONGLONG refreshIntervalMilliseconds = 250;
// Narrower than this the text still wraps at this width, so that a window made very small does
// not turn every character into a line of its own.
constexpr int narrowestWrapInCharacters = 16;

}  // namespace

void OutputTextView::registerClass(HINSTANCE instance) {
    registerWindowClass(instance, outputTextViewClassName, IDC_IBEAM, nullptr, CS_DBLCLKS);
}

// A replaced text drops the layout and is shown at once; appended text and selections may wait for
// scheduleRefresh.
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
            // From here on refresh does nothing and scheduleRefresh posts nothing, should the
            // model outlive the window.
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
            // Tab is not asked for, so in a dialog it still moves the focus on.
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
            // Cleared first, so that later changes can post again. A direct refresh may have shown
            // everything since the post, and then dirty_ is false.
            refreshPosted_ = false;
            if (dirty_) refresh();
            return 0;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void OutputTextView::onCreate() {
    // Needed before catchUp, which breaks the lines at this width.
    wrapWidth_ = wrapWidthForClient();
    catchUp();
}

int OutputTextView::wrapWidthForClient() const {
    RECT client;
    GetClientRect(window_, &client);
    // With an average width of 6 the least is 96 pixels: a client area 300 wide wraps at 296, one
    // 50 wide at 96.
    return std::max(static_cast<int>(client.right) - 2 * margin,
                    narrowestWrapInCharacters * widths_.averageWidth());
}

void OutputTextView::scheduleRefresh() {
    dirty_ = true;
    // After a refresh at tick 1000, a change at 1100 posts the message, one at 1180 finds it
    // posted, and one at 1250 refreshes directly. If posting fails, refreshPosted_ stays false and
    // the next change tries again.
    if (GetTickCount64() - lastRefresh_ >= refreshIntervalMilliseconds) {
        refresh();
    } else if (!refreshPosted_ && window_) {
        refreshPosted_ = PostMessageW(window_, refreshMessage, 0, 0) != FALSE;
    }
}

void OutputTextView::refresh() {
    // Cleared even without a window: onCreate lays out whatever the model holds by then.
    dirty_ = false;
    if (!window_) return;
    catchUp();
    updateScrollBar();
    InvalidateRect(window_, nullptr, FALSE);
    // While a run blocks the message loop nothing else would paint.
    UpdateWindow(window_);
    placeCaret();
    // Taken after painting, so that slow painting does not use up the interval.
    lastRefresh_ = GetTickCount64();
}

void OutputTextView::layOutArrivedText() {
    // The model's text only grows between two settings of the whole text, which lay out anew.
    const size_t whole = wholeCharactersEnd(model_.text());
    if (whole == shownBytes_) return;
    // Set before the layout, because text() ends at shownBytes_.
    shownBytes_ = whole;
    lines_.extend(text(), widths_, wrapWidth_);
}

void OutputTextView::catchUp() {
    layOutArrivedText();
    if (!modelSelectionPending_) return;
    // Taken over once for each change, so that text arriving later does not undo what the user has
    // selected since.
    modelSelectionPending_ = false;
    const auto start = static_cast<size_t>(model_.selectionStart());
    // Limited to the text laid out above: start 10 and length 20 with 25 bytes shown give anchor
    // 10 and caret 25.
    anchor_ = std::min(start, shownBytes_);
    caret_ = std::min(start + static_cast<size_t>(model_.selectionLength()), shownBytes_);
    scrollCaretIntoView();
}

void OutputTextView::relayout() {
    // Line numbers change with the layout but byte positions do not, so the view is held by the
    // first byte of its top line, and the line that contains it afterwards becomes the top one.
    const size_t firstShown = lines_.start(std::min(topLine_, lines_.count() - 1));
    lines_.clear();
    lines_.extend(text(), widths_, wrapWidth_);
    topLine_ = std::min(lines_.lineOf(firstShown), lastTopLine());
}

void OutputTextView::onSize() {
    // A change of height alone, or of width below the narrowest wrap, spares the layout of the
    // whole text; scrollTo is still called, as the number of lines in view may differ.
    if (wrapWidthForClient() != wrapWidth_) {
        wrapWidth_ = wrapWidthForClient();
        relayout();
    }
    scrollTo(topLine_);
}

void OutputTextView::onSetFont(HFONT font, bool redraw) {
    widths_.setFont(font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    wrapWidth_ = wrapWidthForClient();
    // Needed even when the wrap width stays the same, since each character may have a new advance.
    relayout();
    scrollTo(topLine_);
    // The caret takes the new line height.
    if (GetFocus() == window_) showCaret();
    if (redraw) UpdateWindow(window_);
}

LRESULT OutputTextView::onGetText(size_t capacity, wchar_t* buffer) {
    catchUp();
    if (capacity == 0 || !buffer) return 0;
    const std::wstring wide = toWide(text());
    // The capacity includes the NUL and the result does not: with a capacity of 4, "hello" gives 3
    // units and returns 3.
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
    // A null pointer counts as empty text. The refresh that follows shows the outcome whether or
    // not the model has called mirror meanwhile.
    model_.userSetText(toUtf8(text ? text : L""));
    refresh();
}

}  // namespace korvel::win32
