#include <algorithm>

#include "platform/win32/textview/OutputTextView.h"

namespace korvel::win32 {
namespace {

constexpr int wheelLines = 3;

}  // namespace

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
    // Drawing the bar costs far more than setting it (under Wine, milliseconds a time), and while
    // the end is followed its thumb keeps its least size at the bottom: the bar is drawn again
    // only when its thumb or the bar itself looks otherwise.
    SetScrollInfo(window_, SB_VERT, &info, FALSE);
    SCROLLBARINFO bar{sizeof bar};
    if (!GetScrollBarInfo(window_, OBJID_VSCROLL, &bar)) bar = {};
    const DrawnScrollBar drawn{bar.rcScrollBar, bar.xyThumbTop, bar.xyThumbBottom, bar.rgstate[0]};
    if (drawn == drawnScrollBar_) return;
    drawnScrollBar_ = drawn;
    RedrawWindow(window_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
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

}  // namespace korvel::win32
