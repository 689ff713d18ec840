#include "platform/win32/view/NativeWindow.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <optional>

#include "model/ControlGeometry.h"
#include "model/ScreenPlacement.h"
#include "model/Twips.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/screen/Dpi.h"
#include "platform/win32/screen/Monitors.h"
#include "platform/win32/view/Automation.h"
#include "platform/win32/view/MenuBar.h"
#include "platform/win32/view/NativeKind.h"
#include "platform/win32/view/NativeKinds.h"
#include "platform/win32/view/Win32View.h"

namespace korvel::win32 {
namespace {

constexpr const wchar_t* windowClassName = L"KorvelForm";
constexpr UINT firstControlId = 1000;

struct WindowStyles {
    DWORD style;
    DWORD extendedStyle;
};

WindowStyles windowStyles(const ui::WindowDesign& design) {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    DWORD extendedStyle = design.showInTaskbar ? WS_EX_APPWINDOW : 0;
    switch (design.border) {
        case ui::BorderStyle::FixedSingle:
            if (design.minButton) style |= WS_MINIMIZEBOX;
            break;
        case ui::BorderStyle::FixedToolWindow:
            extendedStyle |= WS_EX_TOOLWINDOW;
            break;
        case ui::BorderStyle::SizableToolWindow:
            style |= WS_THICKFRAME;
            extendedStyle |= WS_EX_TOOLWINDOW;
            break;
    }
    return {style, extendedStyle};
}

bool hasWindowOfItsOwn(const ui::Control& control) {
    return nativeKind(control.kind()).nativeClass(control.design()).name != nullptr;
}

}  // namespace

void NativeWindow::registerClass(HINSTANCE instance) {
    registerWindowClass(instance, windowClassName, IDC_ARROW, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

NativeWindow::NativeWindow(Win32View& view, ui::Window& model)
    : view_(view), model_(&model), dpi_(screenDpi()), cache_(dpi_, view.pictures()) {
    designPlace_ = designedFrame();
    model.userMoved(twipsRect(designPlace_));
    model.setObserver(this);
    // A window that starts hidden costs nothing until the others' first frame is painted.
    if (model.design().startsHidden) view_.afterFirstFrame([this] { make(); }, this);
}

NativeWindow::~NativeWindow() {
    if (handle_) DestroyWindow(handle_);
}

RECT NativeWindow::designedFrame() {
    const ui::WindowDesign& design = model_->design();
    const WindowStyles styles = windowStyles(design);
    const ui::PixelRect client = ui::twipsToPixels(
        ui::Rect{design.clientLeft, design.clientTop, design.clientWidth, design.clientHeight}, dpi_);
    RECT outer{client.left, client.top, client.right, client.bottom};
    AdjustWindowRectEx(&outer, styles.style, hasMenuBar(*model_) ? TRUE : FALSE, styles.extendedStyle);
    // Half the design size still shows the caption and the first of the controls.
    fitting_ = {(styles.style & WS_THICKFRAME) != 0, (outer.right - outer.left) / 2, (outer.bottom - outer.top) / 2};
    return outer;
}

void NativeWindow::make() {
    if (handle_) return;
    createWindow();
    if (!model_->design().startsHidden) createControls();
    GetWindowRect(handle_, &knownPlace_);
    // Until placed by the program, the model takes the place the window is made at.
    if (atDesignPlace_) model_->userMoved(outerFrameInTwips());
}

void NativeWindow::createWindow() {
    const ui::WindowDesign& design = model_->design();
    const WindowStyles styles = windowStyles(design);
    const ui::PixelRect placed = ui::twipsToPixels(model_->frame(), dpi_);
    // At its design place unless the program placed it since, in the size the program gave it.
    RECT outer{placed.left, placed.top, placed.right, placed.bottom};
    if (atDesignPlace_) {
        const ui::Rect designed = twipsRect(designPlace_);
        const bool designedSize =
            model_->frame().width == designed.width && model_->frame().height == designed.height;
        outer = designedSize ? designPlace_
                             : RECT{designPlace_.left, designPlace_.top, designPlace_.left + outer.right - outer.left,
                                    designPlace_.top + outer.bottom - outer.top};
    }
    UniqueMenu menuBar = makeMenuBar(*model_, firstControlId);
    // Made on top, not put there after: the window is findable from the moment it is made.
    const DWORD onTop = model_->alwaysOnTop() ? WS_EX_TOPMOST : 0;
    handle_ = CreateWindowExW(styles.extendedStyle | onTop, windowClassName, toWide(design.caption).c_str(),
                              styles.style, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                              view_.applicationWindow(), menuBar.get(), view_.instance(), creationParameter(*this));
    if (handle_) menuBar.release();  // destroyed with the window
    appendToSystemMenu(handle_, *model_);
    setAutomationName(handle_, design.name);
    view_.markStartup((design.name + ": window").c_str());
    // A tool window shows no icon, neither in its caption nor among the windows to switch to.
    if (styles.extendedStyle & WS_EX_TOOLWINDOW) return;
    SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(view_.windowIcon(smallWindowIconPixels)));
    // Shown by the task switcher only, never in the first frame.
    view_.afterFirstFrame(
        [this] {
            const HICON big = view_.windowIcon(bigWindowIconPixels);
            SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
        },
        this);
    view_.markStartup((design.name + ": window icons").c_str());
}

void NativeWindow::createControls() {
    UINT id = firstControlId;
    for (ui::Control* control : model_->controls()) {
        // One without a window of its own has nothing to make.
        controls_.push_back(
            NativeControl{.model = control, .window = handle_, .id = id++, .made = !hasWindowOfItsOwn(*control)});
        control->setObserver(this);
    }
    // What the first frame shows is made now, the rest once that frame is painted, or sooner
    // when it is shown sooner. Made top to bottom: each new child goes below its older
    // siblings, so these stand as designed without being moved.
    for (NativeControl* native : designedStacking()) {
        if (ui::shownOnScreen(*native->model)) {
            createControl(*native);
            native->stacked = true;
        }
    }
    view_.markStartup((model_->design().name + ": controls").c_str());
    refreshVisibility();
    view_.markStartup((model_->design().name + ": pictures on screen").c_str());
    // None of it is seen in the first frame, and all of it costs.
    view_.afterFirstFrame(
        [this] {
            createRemainingControls();
            for (NativeControl& native : controls_) showPicture(native);
            for (NativeControl& native : controls_) registerDropTarget(native);
            createToolTips();
        },
        this);
}

void NativeWindow::createRemainingControls() {
    bool madeAny = false;
    for (NativeControl* native : designedStacking()) {
        if (native->made) continue;
        createControl(*native);
        madeAny = true;
    }
    if (madeAny) stackLikeTheDesign();
}

void NativeWindow::createControl(NativeControl& native) {
    native.made = true;
    const ui::ControlDesign& design = native.model->design();
    const NativeKind& kind = nativeKind(design.kind);
    const NativeClass nativeClass = kind.nativeClass(design);
    kind.prepare(native, cache_, dpi_);
    // Sized before it is made: a move afterwards is a round of messages.
    const RECT place = fittedPlace(native);
    // Disabled and shown from the start rather than after: a change of state is a message and
    // a repaint each.
    const DWORD style = nativeClass.style | (native.model->enabled() ? 0u : static_cast<DWORD>(WS_DISABLED)) |
                        (ui::shownOnScreen(*native.model) ? static_cast<DWORD>(WS_VISIBLE) : 0u);
    native.handle = CreateWindowExW(nativeClass.extendedStyle, nativeClass.name,
                                    toWide(native.model->text()).c_str(), style, place.left, place.top,
                                    place.right - place.left, place.bottom - place.top, handle_,
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(native.id)), view_.instance(),
                                    native.handler ? creationParameter(*native.handler) : nullptr);
    // Not on screen yet: nothing to repaint.
    applyFont(native, FALSE);
    kind.setUp(native, place);
    // OLE is up once the first frame is shown: a control made since takes files from the start.
    if (view_.firstFrameShown()) registerDropTarget(native);
    // Last: a control that tools in other processes find is ready.
    setAutomationName(native.handle, design.name);
}

RECT NativeWindow::fittedPlace(const NativeControl& native) {
    RECT place = pixelRect(*native.model);
    const ui::ControlDesign& design = native.model->design();
    if (design.kind != ui::ControlKind::Label && design.kind != ui::ControlKind::LinkLabel) return place;
    // Measured in the font it is drawn with, at this window's DPI: a place designed in twips
    // for another DPI may be too small for the text, whose font does not scale in proportion.
    const SIZE needed = textSize(font(native), native.model->text(), design.autoSize || !design.wordWrap,
                                 place.right - place.left);
    if (design.autoSize) {
        place.right = place.left + needed.cx;
        place.bottom = place.top + needed.cy;
    } else {
        place.right = std::max(place.right, place.left + needed.cx);
        place.bottom = std::max(place.bottom, place.top + needed.cy);
    }
    return place;
}

HFONT NativeWindow::font(const NativeControl& native) {
    const ui::Font& font = native.model->design().font;
    return cache_.font(font.name, native.model->fontSize(), font.bold);
}

void NativeWindow::applyFont(NativeControl& native, BOOL redraw) {
    SendMessageW(native.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font(native)), redraw);
}

std::vector<NativeControl*> NativeWindow::designedStacking() {
    std::vector<NativeControl*> order;
    auto take = [&order](NativeControl& native, Stacking stacking) {
        if (nativeKind(native.model->kind()).stacking() == stacking && hasWindowOfItsOwn(*native.model)) {
            order.push_back(&native);
        }
    };
    for (NativeControl& native : controls_) take(native, Stacking::AsCreated);
    for (auto native = controls_.rbegin(); native != controls_.rend(); ++native) take(*native, Stacking::BelowControls);
    for (Stacking stacking : {Stacking::BelowContents, Stacking::Lowest}) {
        for (NativeControl& native : controls_) take(native, stacking);
    }
    return order;
}

void NativeWindow::stackLikeTheDesign() {
    // Each control not yet in place goes right below the one designed above it, which is.
    HWND above = HWND_TOP;
    for (NativeControl* native : designedStacking()) {
        if (!native->handle) continue;
        if (!native->stacked) {
            SetWindowPos(native->handle, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            native->stacked = true;
        }
        above = native->handle;
    }
}

void NativeWindow::showPicture(NativeControl& native) {
    if (!native.handle || native.icon || native.model->design().picture == ui::Picture::None) return;
    // Drawing a picture costs milliseconds: one not on screen yet waits.
    native.icon = designedPicture(cache_, native.model->design(), dpi_);
    if (native.icon) nativeKind(native.model->kind()).showPicture(native);
}

void NativeWindow::registerDropTarget(NativeControl& native) {
    if (native.handle && !native.dropTarget && native.model->design().acceptsFiles) {
        native.dropTarget = std::make_unique<FileDropRegistration>(native.handle, *native.model);
    }
}

void NativeWindow::createToolTips() {
    toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr, view_.instance(),
                               nullptr);
    for (NativeControl& native : controls_) {
        if (!native.handle || native.model->design().toolTip.empty()) continue;
        std::wstring text = toWide(native.model->design().toolTip);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = handle_;
        tool.uId = reinterpret_cast<UINT_PTR>(native.handle);
        tool.lpszText = text.data();
        SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

RECT NativeWindow::pixelRect(const ui::Control& control) const {
    const ui::PixelRect place = ui::twipsToPixels(ui::placeInWindow(control), dpi_);
    return {place.left, place.top, place.right, place.bottom};
}

void NativeWindow::refreshVisibility() {
    const bool showsOneNotMade = std::ranges::any_of(
        controls_, [](const NativeControl& native) { return !native.made && ui::shownOnScreen(*native.model); });
    if (showsOneNotMade) createRemainingControls();
    for (NativeControl& native : controls_) {
        if (!native.handle) continue;
        const bool shown = ui::shownOnScreen(*native.model);
        if (shown) showPicture(native);
        // The style bit, not IsWindowVisible: that is false for every child of a hidden window.
        const bool styledVisible = (GetWindowLongW(native.handle, GWL_STYLE) & WS_VISIBLE) != 0;
        if (shown != styledVisible) {
            ShowWindow(native.handle, shown ? SW_SHOWNA : SW_HIDE);
        }
    }
}

void NativeWindow::placeControl(NativeControl& native) {
    const RECT place = pixelRect(*native.model);
    SetWindowPos(native.handle, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

ui::Rect NativeWindow::twipsRect(const RECT& outer) const {
    return {ui::pixelsToTwips(outer.left, dpi_), ui::pixelsToTwips(outer.top, dpi_),
            ui::pixelsToTwips(outer.right - outer.left, dpi_), ui::pixelsToTwips(outer.bottom - outer.top, dpi_)};
}

ui::Rect NativeWindow::outerFrameInTwips() const {
    RECT outer;
    GetWindowRect(handle_, &outer);
    return twipsRect(outer);
}

NativeControl* NativeWindow::byId(UINT id) {
    if (id < firstControlId || id >= firstControlId + controls_.size()) return nullptr;
    return &controls_[id - firstControlId];
}

NativeControl* NativeWindow::byHandle(HWND handle) {
    for (NativeControl& native : controls_) {
        if (native.handle == handle) return &native;
    }
    return nullptr;
}

HWND NativeWindow::controlHandle(const ui::Control& control) {
    const NativeControl* native = byModel(control);
    return native ? native->handle : nullptr;
}

NativeControl* NativeWindow::byModel(const ui::Control& control) {
    for (NativeControl& native : controls_) {
        if (native.model == &control) return &native;
    }
    return nullptr;
}

void NativeWindow::windowChanged(ui::Window& window, ui::WindowProperty property) {
    switch (property) {
        case ui::WindowProperty::Visible:
            if (window.visible()) {
                make();
                // Made from the models' state as it is by now; until then nothing was mirrored.
                if (controls_.empty()) createControls();
                bringOntoMonitors();
                ShowWindow(handle_, SW_SHOW);
                SetForegroundWindow(handle_);
                view_.markStartup((model_->design().name + ": shown").c_str());
            } else if (handle_) {
                ShowWindow(handle_, SW_HIDE);
            }
            break;
        case ui::WindowProperty::Place: {
            // A place of the program's, or stored by a user; a size alone leaves the design place.
            if (window.frame().left != twipsRect(designPlace_).left ||
                window.frame().top != twipsRect(designPlace_).top) {
                atDesignPlace_ = false;
            }
            if (!handle_) break;  // made there
            const ui::Rect& frame = window.frame();
            mirroringPlace_ = true;
            SetWindowPos(handle_, nullptr, ui::twipsToPixels(frame.left, dpi_), ui::twipsToPixels(frame.top, dpi_),
                         ui::twipsToPixels(frame.width, dpi_), ui::twipsToPixels(frame.height, dpi_),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            mirroringPlace_ = false;
            GetWindowRect(handle_, &knownPlace_);
            if (window.visible()) bringOntoMonitors();
            break;
        }
        case ui::WindowProperty::AlwaysOnTop:
            if (!handle_) break;  // made so
            // Staying on top takes no activation: a hidden window would take it from the shown one.
            SetWindowPos(handle_, window.alwaysOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
            break;
    }
}

void NativeWindow::bringOntoMonitors() {
    RECT asked;
    GetWindowRect(handle_, &asked);
    const std::vector<ui::Rect> workAreas = monitorWorkAreas();
    ui::Rect shown = ui::fitOnMonitors({asked.left, asked.top, asked.right - asked.left, asked.bottom - asked.top},
                                       fitting_, workAreas);
    if (atDesignPlace_) {
        if (const std::optional<ui::Rect> avoided = view_.screenPlace(model_->shownClearOf())) {
            shown = ui::placeClearOf(shown, *avoided, workAreas);
        }
    }
    if (shown.left == asked.left && shown.top == asked.top && shown.width == asked.right - asked.left &&
        shown.height == asked.bottom - asked.top) {
        return;
    }
    mirroringPlace_ = true;
    SetWindowPos(handle_, nullptr, shown.left, shown.top, shown.width, shown.height, SWP_NOZORDER | SWP_NOACTIVATE);
    mirroringPlace_ = false;
    GetWindowRect(handle_, &knownPlace_);
    // The model takes the place it is seen at, so that this is the place saved.
    model_->userMoved(outerFrameInTwips());
}

void NativeWindow::windowLoaded(ui::Window& window) {
    // Made as the load left it, rather than made first and then changed a message at a time.
    if (!window.design().startsHidden) make();
}

void NativeWindow::windowClosed(ui::Window& /*window*/) {
    for (NativeControl& native : controls_) nativeKind(native.model->kind()).close(native);
    model_ = nullptr;
    for (NativeControl& native : controls_) native.dropTarget.reset();
    DestroyWindow(handle_);
    handle_ = nullptr;
    view_.windowDestroyed(*this);
}

void NativeWindow::controlChanged(ui::Control& control, ui::ControlProperty property) {
    NativeControl* native = byModel(control);
    if (!native) return;
    nativeKind(control.kind()).mirror(*native, property);
    if (native->handle) mirrorShared(*native, property);
}

void NativeWindow::mirrorShared(NativeControl& native, ui::ControlProperty property) {
    using P = ui::ControlProperty;
    switch (property) {
        case P::Enabled:
            EnableWindow(native.handle, native.model->enabled());
            break;
        case P::Visible:
        case P::CurrentTab:
            refreshVisibility();
            break;
        case P::ForeColour:
        case P::FillColour:
        case P::FillStyle:
            InvalidateRect(native.handle, nullptr, TRUE);
            break;
        case P::Font:
            applyFont(native, TRUE);
            break;
        case P::Place:
            placeControl(native);
            break;
        case P::Focus:
            SetFocus(native.handle);
            break;
        case P::Text:
        case P::TextAppended:
        case P::Value:
        case P::ListIndex:
        case P::Selection:
            break;  // each kind mirrors its own
    }
}

LRESULT NativeWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            handle_ = window;
            break;
        case WM_NCDESTROY:
            clearAutomationName(window);
            break;
        default:
            break;
    }
    if (!model_) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_COMMAND:
            onCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_SYSCOMMAND:
            if (const auto item = itemOfSystemCommand(wParam)) {
                onCommand(firstControlId + static_cast<UINT>(*item), 0);
                return 0;
            }
            break;
        case WM_NOTIFY:
            return onNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return onControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_TIMER:
            onTimer(static_cast<UINT>(wParam));
            return 0;
        case WM_CONTEXTMENU:
            if (onContextMenu(reinterpret_cast<HWND>(wParam), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return 0;
            break;
        case WM_SETCURSOR:
            if (onSetCursor(reinterpret_cast<HWND>(wParam))) return TRUE;
            break;
        case WM_CLOSE:
            model_->userClose();
            return 0;
        case WM_MOVE:
        case WM_SIZE:
            onMoved();
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool NativeWindow::takeWindowKey(WPARAM key, int shift) {
    return std::ranges::any_of(controls_, [&](NativeControl& native) {
        return native.handle && ui::shownOnScreen(*native.model) &&
               nativeKind(native.model->kind()).windowKey(native, key, shift);
    });
}

void NativeWindow::onCommand(UINT id, UINT code) {
    if (NativeControl* native = byId(id)) nativeKind(native->model->kind()).command(*native, code);
}

LRESULT NativeWindow::onNotify(const NMHDR& header) {
    if (NativeControl* native = byHandle(header.hwndFrom)) nativeKind(native->model->kind()).notify(*native, header);
    return 0;
}

LRESULT NativeWindow::onControlColour(HDC dc, HWND control) {
    NativeControl* native = byHandle(control);
    if (!native) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    const ui::Control& model = *native->model;
    const COLORREF back =
        resolveColour(model.design().backColour.value_or(nativeKind(model.kind()).usualBackColour(model)));
    SetTextColor(dc, resolveColour(model.foreColour()));
    SetBkColor(dc, back);
    return reinterpret_cast<LRESULT>(cache_.solidBrush(back));
}

void NativeWindow::onTimer(UINT id) {
    if (NativeControl* native = byId(id)) nativeKind(native->model->kind()).timerElapsed(*native);
}

bool NativeWindow::onContextMenu(HWND target, POINT point) {
    NativeControl* native = byHandle(target);
    if (!native || native->model->design().contextMenu.empty()) return false;
    ui::Control& menu = (*model_)[native->model->design().contextMenu];
    // As a menu that drops down: its handler readies the items first.
    menu.userClick();
    if (!model_) return true;
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: at the caret, or at the control's corner when it has none.
        point = {};
        if (GetFocus() == target) GetCaretPos(&point);
        ClientToScreen(target, &point);
    }
    const UniqueMenu popup = makePopupMenu(*model_, menu, firstControlId);
    const auto chosen = static_cast<UINT>(TrackPopupMenu(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x,
                                                         point.y, 0, handle_, nullptr));
    NativeControl* item = byId(chosen);
    if (!item || !model_) return true;
    if (item->model->design().editCommand == ui::EditCommand::Copy) {
        SendMessageW(target, WM_COPY, 0, 0);
    } else {
        onCommand(chosen, 0);
    }
    return true;
}

bool NativeWindow::onSetCursor(HWND target) {
    NativeControl* native = byHandle(target);
    const wchar_t* cursor = native ? nativeKind(native->model->kind()).cursor() : nullptr;
    if (!cursor) return false;
    SetCursor(LoadCursorW(nullptr, cursor));
    return true;
}

void NativeWindow::onMoved() {
    if (mirroringPlace_ || !handle_) return;
    // The first show repeats the place the view gave the window, after the mirroring: that is
    // no move of the user's, and reporting it would replace a stored place the screen lacks.
    RECT place;
    GetWindowRect(handle_, &place);
    if (EqualRect(&place, &knownPlace_)) return;
    knownPlace_ = place;
    atDesignPlace_ = false;
    model_->userMoved(outerFrameInTwips());
}

}  // namespace korvel::win32
