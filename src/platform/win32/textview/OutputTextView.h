#pragma once

#include <windows.h>

#include "model/Control.h"
#include "model/WrappedLines.h"
#include "platform/win32/base/WindowClass.h"
#include "platform/win32/textview/CharacterWidths.h"

namespace korvel::win32 {

inline constexpr const wchar_t* outputTextViewClassName = L"KorvelOutputText";

// The native side of a multi-line read-only text box that may receive megabytes in small pieces:
// it follows the model's text as it grows, keeping no copy of it, lays out what is appended as it
// arrives, paints only the lines in view, and shows what was appended a few times a second at
// most. It answers the text and selection messages of an edit control; WM_SETTEXT from outside
// counts as a change of the text.
class OutputTextView final : public MessageHandler {
public:
    explicit OutputTextView(ui::Control& model) : model_(model) {}
    OutputTextView(const OutputTextView&) = delete;
    OutputTextView& operator=(const OutputTextView&) = delete;

    static void registerClass(HINSTANCE instance);

    // Mirrors a change of the model's text or selection; false for the properties the generic
    // view mirrors itself.
    bool mirror(ui::ControlProperty property);

private:
    // Between the text and the view's left and right edges, in pixels.
    static constexpr int margin = 2;

    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    void onCreate();
    void onPaint();
    void onSize();
    void onSetFont(HFONT font, bool redraw);
    void onVerticalScroll(int request);
    void onMouseWheel(int delta);
    void onLeftButtonDown(POINT point, bool extend);
    void onMouseMove(POINT point);
    void onLeftButtonDoubleClick(POINT point);
    void onRightButtonDown(POINT point);
    void onKeyDown(WPARAM key);
    void onFocus(bool gained);
    LRESULT onGetText(size_t capacity, wchar_t* buffer);
    void onSetText(const wchar_t* text);
    LRESULT onGetSelection(DWORD* start, DWORD* end);
    void onSetSelection(int start, int end);

    // Appends and model selections are shown together: now when the last refresh is long
    // enough ago, else by a posted message that the message loop handles once the run is over.
    void scheduleRefresh();
    void refresh();
    // Text, layout and the model's selection as the model has them; paints nothing.
    void catchUp();
    void layOutArrivedText();
    void relayout();
    int wrapWidthForClient() const;
    void drawLine(HDC dc, size_t line, int top, int right, COLORREF text, COLORREF back);
    // Whether the text line that holds the laid-out `line` is one the model draws as a link.
    bool isLinkLine(size_t line) const;

    // The model's text, as far as it is laid out; positions are its byte positions.
    std::string_view text() const { return std::string_view(model_.text()).substr(0, shownBytes_); }
    size_t textLength() const { return shownBytes_; }
    // The advance of the character at `position` drawn at `x`.
    int advanceAt(size_t position, int x);
    int visibleLines() const;
    size_t lastTopLine() const;
    void scrollTo(size_t topLine);
    void scrollCaretIntoView();
    void updateScrollBar();
    void moveCaret(size_t caret, bool extend);
    // The user's selection, told to the model, which does not mirror it back.
    void reportSelection();
    void showCaret();
    void placeCaret();
    POINT pointOf(size_t position);
    size_t positionAt(POINT point);
    size_t positionInLine(size_t line, int x);
    size_t lineEndBeforeBreak(size_t line) const;
    size_t stepLeft(size_t position) const;
    size_t stepRight(size_t position) const;
    void copySelection() const;

    // What the vertical scroll bar showed when it was last drawn.
    struct DrawnScrollBar {
        RECT bar{};
        int thumbTop = 0;
        int thumbBottom = 0;
        DWORD state = 0;
        bool operator==(const DrawnScrollBar& other) const {
            return EqualRect(&bar, &other.bar) && thumbTop == other.thumbTop && thumbBottom == other.thumbBottom &&
                   state == other.state;
        }
    };

    ui::Control& model_;
    HWND window_ = nullptr;
    size_t shownBytes_ = 0;
    CharacterWidths widths_;
    ui::WrappedLines lines_;
    int wrapWidth_ = 0;
    size_t topLine_ = 0;
    size_t anchor_ = 0;  // the fixed end of the selection; the caret is the moving one
    size_t caret_ = 0;
    DrawnScrollBar drawnScrollBar_;
    bool modelSelectionPending_ = true;
    bool dirty_ = false;
    bool refreshPosted_ = false;
    ULONGLONG lastRefresh_ = 0;
};

}  // namespace korvel::win32
