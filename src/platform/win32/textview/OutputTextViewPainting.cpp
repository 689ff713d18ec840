#include <algorithm>
#include <string>
#include <vector>

#include "model/LineBreaks.h"
#include "platform/win32/base/DeviceContexts.h"
#include "platform/win32/textview/LinkColour.h"
#include "platform/win32/textview/OutputTextView.h"
#include "platform/win32/textview/Utf8Units.h"

namespace korvel::win32 {
namespace {

// A line longer than this is never a link: it is not looked at whole on each paint.
constexpr size_t longestLinkLine = 4096;

}  // namespace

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

}  // namespace korvel::win32
