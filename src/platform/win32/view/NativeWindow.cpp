#include "platform/win32/view/NativeWindow.h"

#include <commctrl.h>

#include <algorithm>

#include "model/ControlGeometry.h"
#include "model/Twips.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/screen/Dpi.h"
#include "platform/win32/view/Automation.h"
#include "platform/win32/view/MenuBar.h"
#include "platform/win32/view/NativeKind.h"
#include "platform/win32/view/NativeKinds.h"
#include "platform/win32/view/Win32View.h"

namespace korvel::win32 {
namespace {

constexpr const wchar_t* windowClassName = L"KorvelForm";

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

}  // namespace korvel::win32
