/*
 * Shows one model window as a native window with child controls and keeps the two in step in both
 * directions. The constructor builds everything from the design and then registers as observer,
 * after which model changes arrive in windowChanged and controlChanged. User input comes the other
 * way, through windowProc and handleMessage, and is passed to the model, whose notices then update
 * the screen. A control's id is tied to its index in controls_, which connects commands and timers
 * with their model. When the model closes, windowClosed cuts the link to it before the native
 * window is destroyed.
 */
#include "platform/win32/NativeWindow.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "platform/win32/Automation.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/MenuBar.h"
#include "platform/win32/Win32View.h"
#include "platform/win32/artwork/Artwork.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/WindowClass.h"
#include "ui/model/ControlGeometry.h"
#include "ui/model/Twips.h"

namespace korvel::win32 {
namespace {

using ui::ControlKind;

constexpr const wchar_t* windowClassName = L"KorvelForm";
// The control at index 0 gets id 1000, the one at index 2 gets 1002. The menu bar is numbered from
// the same base, so a menu command finds its MenuItem through byId as well.
constexpr UINT firstControlId = 1000;
// createControl scales this by the DPI: at 144 DPI a picture gets 20 * 144 / 96 = 30 pixels.
constexpr int picturePixelsAt96Dpi = 20;

struct WindowStyles {
    DWORD style;
    DWORD extendedStyle;
};

WindowStyles windowStyles(const ui::WindowDesign& design) {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    // The window is created with the application window as its owner, and owned windows get no
    // taskbar button unless WS_EX_APPWINDOW asks for one.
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

struct NativeClass {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

// Chooses the window class and styles for a control. A null class name means that the control has
// no window of its own, and createControl then leaves its handle null. No style here includes
// WS_VISIBLE; refreshVisibility shows the controls once all are in place.
NativeClass nativeClass(const ui::ControlDesign& design) {
    constexpr DWORD child = WS_CHILD | WS_CLIPSIBLINGS;
    switch (design.kind) {
        case ControlKind::TextBox: {
            const DWORD border = design.border ? static_cast<DWORD>(WS_EX_CLIENTEDGE) : 0u;
            // An edit control is far too slow for long output appended piece by piece.
            if (design.multiLine && design.readOnly) {
                const DWORD scrollBar = design.verticalScrollBar ? WS_VSCROLL : 0u;
                return {outputTextViewClassName, child | WS_TABSTOP | scrollBar, border};
            }
            DWORD style = child | WS_TABSTOP | ES_LEFT;
            if (design.multiLine) {
                style |= ES_MULTILINE | ES_WANTRETURN;
            } else {
                style |= ES_AUTOHSCROLL;
            }
            if (design.verticalScrollBar) style |= WS_VSCROLL | ES_AUTOVSCROLL;
            if (design.readOnly) style |= ES_READONLY;
            return {WC_EDITW, style, border};
        }
        case ControlKind::CheckBox:
            // BS_CHECKBOX and BS_RADIOBUTTON do not change their mark on a click, unlike the
            // automatic styles. The click goes to the model, and the mark follows when the model
            // reports a new Value, so the two cannot drift apart.
            return {WC_BUTTONW, child | WS_TABSTOP | BS_CHECKBOX | (design.wordWrap ? BS_MULTILINE : 0u), 0};
        case ControlKind::OptionButton:
            return {WC_BUTTONW, child | WS_TABSTOP | BS_RADIOBUTTON, 0};
        case ControlKind::DropDownList:
            return {WC_COMBOBOXW, child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
        case ControlKind::Label:
            return {WC_STATICW, child | (design.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP), 0};
        case ControlKind::LinkLabel:
            // Without SS_NOTIFY a static control sends no STN_CLICKED and lets the mouse through
            // to its parent, so neither the click nor the hand cursor would work.
            return {WC_STATICW, child | SS_LEFTNOWORDWRAP | SS_NOTIFY, 0};
        case ControlKind::Button:
            return {WC_BUTTONW, child | WS_TABSTOP | BS_PUSHBUTTON, 0};
        case ControlKind::PictureButton:
            return {WC_BUTTONW, child | WS_TABSTOP | BS_PUSHBUTTON | BS_ICON, 0};
        case ControlKind::Frame:
            return {WC_BUTTONW, child | BS_GROUPBOX, WS_EX_TRANSPARENT};
        case ControlKind::Shape:
            return {shapeClassName, child, 0};
        case ControlKind::Picture:
            return {pictureClassName, child, 0};
        case ControlKind::TabStrip:
            return {WC_TABCONTROLW, child | WS_TABSTOP, 0};
        // A timer runs as WM_TIMER on the window itself, and menus live in the menu bar.
        case ControlKind::Timer:
        case ControlKind::Menu:
        case ControlKind::MenuItem:
            break;
    }
    return {nullptr, 0, 0};
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // GetWindowTextLengthW may report more than the text really has, so the result is cut to what
    // was copied, which also drops the terminator.
    text.resize(static_cast<size_t>(copied));
    return text;
}

}  // namespace

void NativeWindow::registerClass(HINSTANCE instance) {
    // A class background can be a system colour index plus one in place of a brush handle; the one
    // keeps index 0 distinct from a null brush.
    registerWindowClass(instance, windowClassName, windowProc, IDC_ARROW,
                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

NativeWindow::NativeWindow(Win32View& view, ui::Window& model)
    : view_(view), model_(&model), dpi_(screenDpi()), cache_(dpi_) {
    createWindow();
    createControls();
    // The model learns the real outer frame, which depends on the borders and caption that Windows
    // added to the designed client area.
    model.userMoved(outerFrameInTwips());
    // Observing starts last, so that no change notice reaches a half-built window.
    model.setObserver(this);
    for (NativeControl& native : controls_) native.model->setObserver(this);
}

NativeWindow::~NativeWindow() {
    // The handle is already null if windowClosed ran, so the window is not destroyed twice.
    if (handle_) DestroyWindow(handle_);
}

void NativeWindow::createWindow() {
    const ui::WindowDesign& design = model_->design();
    const WindowStyles styles = windowStyles(design);
    // The design gives the client area, while CreateWindowExW wants the outer frame. At 96 DPI a
    // client width of 4800 twips is 320 pixels, and AdjustWindowRectEx then adds the borders, the
    // caption and a menu line. The menu bar must therefore be made before the adjustment, which
    // has to know whether there is one.
    RECT outer{ui::twipsToPixels(design.clientLeft, dpi_), ui::twipsToPixels(design.clientTop, dpi_),
               ui::twipsToPixels(design.clientLeft + design.clientWidth, dpi_),
               ui::twipsToPixels(design.clientTop + design.clientHeight, dpi_)};
    UniqueMenu menuBar = makeMenuBar(*model_, firstControlId);
    AdjustWindowRectEx(&outer, styles.style, menuBar ? TRUE : FALSE, styles.extendedStyle);
    // The last argument reaches windowProc in WM_NCCREATE, which links the window to this object
    // before the call returns.
    handle_ = CreateWindowExW(styles.extendedStyle, windowClassName, toWide(design.caption).c_str(), styles.style,
                              outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                              view_.applicationWindow(), menuBar.get(), view_.instance(), this);
    if (handle_) menuBar.release();  // destroyed with the window
    setAutomationName(handle_, design.name);
    SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(view_.windowIcon(32)));
    SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(view_.windowIcon(16)));
}

void NativeWindow::createControls() {
    UINT id = firstControlId;
    for (ui::Control* control : model_->controls()) {
        // Each control gets an entry and an id, even one without a window; otherwise the id minus
        // firstControlId would not be its index and byId would find the wrong control.
        controls_.push_back({control, nullptr, id++, {}, {}});
    }
    for (NativeControl& native : controls_) createControl(native);
    // The order matters: stacking and tool tips need the finished child windows, and showing comes
    // last so that the controls do not appear before they are stacked.
    stackLikeTheDesign();
    createToolTips();
    refreshVisibility();
}

void NativeWindow::createControl(NativeControl& native) {
    const ui::ControlDesign& design = native.model->design();
    const NativeClass kind = nativeClass(design);
    if (!kind.className) return;
    if (design.kind == ControlKind::PictureButton || design.kind == ControlKind::Picture) {
        // Made before the DrawnControl below, which takes the raw icon handle; the native control
        // keeps the ownership.
        native.icon = makePictureIcon(design.picture, picturePixelsAt96Dpi * dpi_ / 96);
    }
    void* creationData = nullptr;
    if (design.kind == ControlKind::Shape || design.kind == ControlKind::Picture) {
        native.drawn = std::make_unique<DrawnControl>(DrawnControl{native.model, &cache_, native.icon.get()});
        creationData = native.drawn.get();
    }
    // Compares the pointers, not the characters, which works because nativeClass returns this very
    // constant.
    if (kind.className == outputTextViewClassName) {
        native.textView = std::make_unique<OutputTextView>(*native.model);
        creationData = native.textView.get();
    }
    const RECT place = pixelRect(*native.model);
    // For a child window the menu argument carries the control id, which comes back in the low
    // word of WM_COMMAND. The place is relative to the window's client area, also for a control
    // inside a frame.
    native.handle = CreateWindowExW(kind.extendedStyle, kind.className, toWide(native.model->text()).c_str(),
                                    kind.style, place.left, place.top, place.right - place.left,
                                    place.bottom - place.top, handle_,
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(native.id)), view_.instance(),
                                    creationData);
    setAutomationName(native.handle, design.name);
    // Must come before sizeLabelToCaption, which measures with the font the control has been
    // given.
    applyFont(native);
    switch (design.kind) {
        case ControlKind::TextBox:
            // A maxLength of 0 leaves the control's default limit in place.
            if (design.maxLength > 0) SendMessageW(native.handle, EM_LIMITTEXT, design.maxLength, 0);
            // From here on editProc sees each message before the control does; the model pointer
            // travels along as its reference data.
            SetWindowSubclass(native.handle, editProc, native.id, reinterpret_cast<DWORD_PTR>(native.model));
            break;
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            SendMessageW(native.handle, BM_SETCHECK, native.model->value() == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ControlKind::DropDownList: {
            for (const std::string& item : design.items) {
                SendMessageW(native.handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(item).c_str()));
            }
            // The closed list is as high as designed: its selection field plus the 3-pixel edges.
            const int height = place.bottom - place.top;
            // Item -1 is the selection field, not a row of the list. A control designed 21 pixels
            // high gets a field of 21 - 6 = 15.
            SendMessageW(native.handle, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - 6);
            SendMessageW(native.handle, CB_SETCURSEL, static_cast<WPARAM>(native.model->listIndex()), 0);
            break;
        }
        case ControlKind::PictureButton:
            SendMessageW(native.handle, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(native.icon.get()));
            break;
        case ControlKind::TabStrip: {
            // Classic look: the themed body is lighter than the controls standing on it.
            SetWindowTheme(native.handle, L" ", L" ");
            int index = 0;
            for (const std::string& caption : design.items) {
                // TCITEMW takes a pointer to non-const characters, hence a named string that lives
                // through the call. Inserting at rising indexes keeps the tabs in the order that
                // currentTab counts in.
                std::wstring text = toWide(caption);
                TCITEMW item{};
                item.mask = TCIF_TEXT;
                item.pszText = text.data();
                SendMessageW(native.handle, TCM_INSERTITEMW, index++, reinterpret_cast<LPARAM>(&item));
            }
            SendMessageW(native.handle, TCM_SETCURSEL, native.model->currentTab(), 0);
            break;
        }
        default:
            break;
    }
    if (design.autoSize) sizeLabelToCaption(native);
    if (design.acceptsFiles) native.dropTarget = std::make_unique<FileDropRegistration>(native.handle, *native.model);
    EnableWindow(native.handle, native.model->enabled());
}

void NativeWindow::applyFont(NativeControl& native) {
    const ui::Font& font = native.model->design().font;
    // WM_SETFONT does not take over the font. The cache goes on owning it and shares it among
    // controls with the same name, size and weight. The size comes from the model, not the design,
    // so that a Font change can be applied by calling this again.
    SendMessageW(native.handle, WM_SETFONT,
                 reinterpret_cast<WPARAM>(cache_.font(font.name, native.model->fontSize(), font.bold)), TRUE);
}

void NativeWindow::sizeLabelToCaption(NativeControl& native) {
    HDC dc = GetDC(native.handle);
    // A new device context starts with the system font, so measuring without the control's own
    // font would give the wrong width. The previous font goes back in before the context is
    // released.
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(native.handle, WM_GETFONT, 0, 0)));
    std::wstring caption = toWide(native.model->text());
    RECT extent{};
    // DT_CALCRECT only computes the extent; an empty caption gives a width of 0.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &extent, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, previous);
    ReleaseDC(native.handle, dc);
    SetWindowPos(native.handle, nullptr, 0, 0, extent.right, extent.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::stackLikeTheDesign() {
    // A new child window goes below its older siblings. As designed, labels, shapes and pictures
    // lie below the other controls, later ones above earlier ones where they overlap; frames lie
    // below their contents, and the tab strip below everything on it.
    auto moveToBottom = [](HWND window) {
        SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    };
    // Walks backwards because each move goes below the one before: with labels A and B, B is sent
    // down first and A then below it, which leaves B above A.
    for (auto native = controls_.rbegin(); native != controls_.rend(); ++native) {
        const ControlKind kind = native->model->kind();
        if (native->handle && (kind == ControlKind::Label || kind == ControlKind::LinkLabel ||
                               kind == ControlKind::Shape || kind == ControlKind::Picture)) {
            moveToBottom(native->handle);
        }
    }
    // Frames go down first and the tab strip after them, so the strip ends up lowest of all.
    // Swapping the two would put the frames behind it.
    for (ControlKind container : {ControlKind::Frame, ControlKind::TabStrip}) {
        for (NativeControl& native : controls_) {
            if (native.handle && native.model->kind() == container) moveToBottom(native.handle);
        }
    }
}

void NativeWindow::createToolTips() {
    toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr, view_.instance(),
                               nullptr);
    for (NativeControl& native : controls_) {
        if (!native.handle || native.model->design().toolTip.empty()) continue;
        std::wstring text = toWide(native.model->design().toolTip);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // With TTF_IDISHWND the tool is the control's whole window, named by its handle in uId.
        // TTF_SUBCLASS lets the tool tip watch the control's mouse messages itself, so
        // handleMessage has nothing to relay.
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

// Checks all controls and not just the changed one, because a new tab or a hidden container can
// change whether others are on screen.
void NativeWindow::refreshVisibility() {
    for (NativeControl& native : controls_) {
        if (!native.handle) continue;
        const bool shown = ui::shownOnScreen(*native.model);
        // The style bit, not IsWindowVisible: that is false for every child of a hidden window.
        const bool styledVisible = (GetWindowLongW(native.handle, GWL_STYLE) & WS_VISIBLE) != 0;
        // Touching only those that differ spares the rest a needless repaint. SW_SHOWNA shows a
        // control without activating it.
        if (shown != styledVisible) {
            ShowWindow(native.handle, shown ? SW_SHOWNA : SW_HIDE);
        }
    }
}

void NativeWindow::placeControl(NativeControl& native) {
    const RECT place = pixelRect(*native.model);
    // SWP_NOZORDER keeps the stacking that stackLikeTheDesign has set up.
    SetWindowPos(native.handle, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::mirrorTimer(NativeControl& native) {
    if (native.model->enabled()) {
        // The control id doubles as the timer id, which is how WM_TIMER finds the model through
        // byId. Setting a timer that already runs replaces it and starts its interval afresh.
        SetTimer(handle_, native.id, static_cast<UINT>(native.model->design().interval), nullptr);
    } else {
        KillTimer(handle_, native.id);
    }
}

ui::Rect NativeWindow::outerFrameInTwips() const {
    RECT outer;
    // These are screen coordinates of the whole frame with caption and borders, unlike the client
    // measures in the design.
    GetWindowRect(handle_, &outer);
    return {ui::pixelsToTwips(outer.left, dpi_), ui::pixelsToTwips(outer.top, dpi_),
            ui::pixelsToTwips(outer.right - outer.left, dpi_), ui::pixelsToTwips(outer.bottom - outer.top, dpi_)};
}

NativeWindow::NativeControl* NativeWindow::byId(UINT id) {
    // With three controls, ids 1000 to 1002 are valid; 1003 and anything below 1000 give null,
    // which the callers ignore.
    if (id < firstControlId || id >= firstControlId + controls_.size()) return nullptr;
    return &controls_[id - firstControlId];
}

NativeWindow::NativeControl* NativeWindow::byHandle(HWND handle) {
    for (NativeControl& native : controls_) {
        if (native.handle == handle) return &native;
    }
    return nullptr;
}

void NativeWindow::windowChanged(ui::Window& window, ui::WindowProperty property) {
    switch (property) {
        case ui::WindowProperty::Visible:
            if (window.visible()) {
                ShowWindow(handle_, SW_SHOW);
                SetForegroundWindow(handle_);
            } else {
                ShowWindow(handle_, SW_HIDE);
            }
            break;
        case ui::WindowProperty::Place: {
            const ui::Rect& frame = window.frame();
            // SetWindowPos sends WM_MOVE and WM_SIZE before it returns. Without the flag,
            // handleMessage would report the rounded pixels back as a move by the user: 1000 twips
            // are 66.67 pixels at 96 DPI, so the model's own value would change.
            mirroringPlace_ = true;
            SetWindowPos(handle_, nullptr, ui::twipsToPixels(frame.left, dpi_), ui::twipsToPixels(frame.top, dpi_),
                         ui::twipsToPixels(frame.width, dpi_), ui::twipsToPixels(frame.height, dpi_),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            mirroringPlace_ = false;
            break;
        }
        case ui::WindowProperty::AlwaysOnTop:
            SetWindowPos(handle_, window.alwaysOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE);
            break;
    }
}

void NativeWindow::windowClosed(ui::Window& /*window*/) {
    for (NativeControl& native : controls_) {
        if (native.model->kind() == ControlKind::Timer) KillTimer(handle_, native.id);
    }
    // From here windowProc passes everything to DefWindowProcW. Destroying the window still raises
    // messages, such as a lost focus in a text box, and these must not reach the closed model.
    model_ = nullptr;
    // Released while the control windows they were registered for still exist.
    for (NativeControl& native : controls_) native.dropTarget.reset();
    DestroyWindow(handle_);
    handle_ = nullptr;
    // Comes last, after the handle is cleared, so that nothing here uses the object once the view
    // has been told.
    view_.windowDestroyed(*this);
}

void NativeWindow::controlChanged(ui::Control& control, ui::ControlProperty property) {
    NativeControl* found = nullptr;
    for (NativeControl& candidate : controls_) {
        if (candidate.model == &control) found = &candidate;
    }
    if (!found) return;
    NativeControl& target = *found;
    using P = ui::ControlProperty;
    if (control.kind() == ControlKind::Timer) {
        // A timer has no window, so its enabled state is the one property with something to
        // mirror.
        if (property == P::Enabled) mirrorTimer(target);
        return;
    }
    if (!target.handle) return;
    // The output view is asked first; when it reports the change as handled, the general code
    // below must not apply it again.
    if (target.textView && target.textView->mirror(property)) return;
    switch (property) {
        case P::Text:
        case P::TextAppended:
            // For an edit control this raises EN_CHANGE, which onCommand recognises by comparing
            // the texts.
            SetWindowTextW(target.handle, toWide(control.text()).c_str());
            if (control.design().autoSize) sizeLabelToCaption(target);
            break;
        case P::Value:
            SendMessageW(target.handle, BM_SETCHECK, control.value() == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case P::ListIndex:
            SendMessageW(target.handle, CB_SETCURSEL, static_cast<WPARAM>(control.listIndex()), 0);
            break;
        case P::Enabled:
            EnableWindow(target.handle, control.enabled());
            break;
        case P::Visible:
            refreshVisibility();
            break;
        case P::CurrentTab:
            SendMessageW(target.handle, TCM_SETCURSEL, control.currentTab(), 0);
            // Selecting a tab only moves the strip's own mark; the controls are siblings of the
            // strip, so they have to be shown and hidden separately.
            refreshVisibility();
            break;
        case P::ForeColour:
        case P::FillColour:
        case P::FillStyle:
            // Nothing is sent along, because painting and onControlColour read the colours from
            // the model afresh.
            InvalidateRect(target.handle, nullptr, TRUE);
            break;
        case P::Font:
            applyFont(target);
            break;
        case P::Selection: {
            const auto start = static_cast<size_t>(control.selectionStart());
            const auto end = start + static_cast<size_t>(control.selectionLength());
            // EM_SETSEL counts UTF-16 units while the model's text is UTF-8, where é takes two
            // bytes but one unit, so both ends are converted.
            SendMessageW(target.handle, EM_SETSEL, static_cast<WPARAM>(utf16Offset(control.text(), start)),
                         utf16Offset(control.text(), end));
            break;
        }
        case P::Place:
            placeControl(target);
            break;
    }
}

LRESULT CALLBACK NativeWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<NativeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Messages arrive while CreateWindowExW is still running, so the handle is stored here and
        // not only from its result.
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        clearAutomationName(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    // Covers the messages before WM_NCCREATE, when no object is linked yet, and those after
    // windowClosed has dropped the model.
    if (!self || !self->model_) return DefWindowProcW(window, message, wParam, lParam);
    return self->handleMessage(message, wParam, lParam);
}

LRESULT NativeWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            onCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_NOTIFY:
            return onNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return onControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_TIMER:
            if (NativeControl* native = byId(static_cast<UINT>(wParam))) native->model->elapse();
            return 0;
        case WM_SETCURSOR:
            // Returning TRUE keeps the default handling from setting the arrow again.
            if (onSetCursor(reinterpret_cast<HWND>(wParam))) return TRUE;
            break;
        case WM_CLOSE:
            // DefWindowProcW would destroy the window at once. Here the model is asked to close,
            // and the native window goes when windowClosed reports it.
            model_->close();
            return 0;
        case WM_MOVE:
        case WM_SIZE:
            if (!mirroringPlace_ && handle_) model_->userMoved(outerFrameInTwips());
            break;
        default:
            break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void NativeWindow::onCommand(UINT id, UINT code) {
    NativeControl* native = byId(id);
    if (!native) return;
    ui::Control& control = *native->model;
    switch (control.kind()) {
        case ControlKind::TextBox:
            if (code == EN_CHANGE) {
                // Our own mirroring also raises EN_CHANGE; it shows the model's text already.
                std::string text = toUtf8(windowText(native->handle));
                if (text != control.text()) control.userSetText(std::move(text));
            } else if (code == EN_SETFOCUS) {
                control.gotFocus();
            } else if (code == EN_KILLFOCUS) {
                // Validation runs before the model hears that the focus is lost.
                control.validate();
                control.lostFocus();
            }
            break;
        case ControlKind::DropDownList:
            if (code == CBN_SELCHANGE) {
                // CB_SETCURSEL does not raise CBN_SELCHANGE, so only a choice by the user gets
                // here and mirroring cannot loop.
                control.userSetListIndex(static_cast<int>(SendMessageW(native->handle, CB_GETCURSEL, 0, 0)));
            }
            break;
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::Button:
        case ControlKind::PictureButton:
            if (code == BN_CLICKED) control.userClick();
            break;
        case ControlKind::LinkLabel:
            if (code == STN_CLICKED) control.userClick();
            break;
        case ControlKind::MenuItem:
            if (code == 0) control.userClick();  // 0: from a menu, 1: from an accelerator
            break;
        default:
            break;
    }
}

LRESULT NativeWindow::onNotify(const NMHDR& header) {
    NativeControl* native = byHandle(header.hwndFrom);
    // TCM_SETCURSEL raises no TCN_SELCHANGE either, so this too is a change by the user.
    if (native && native->model->kind() == ControlKind::TabStrip && header.code == TCN_SELCHANGE) {
        native->model->userSetCurrentTab(static_cast<int>(SendMessageW(native->handle, TCM_GETCURSEL, 0, 0)));
    }
    return 0;
}

LRESULT NativeWindow::onControlColour(HDC dc, HWND control) {
    NativeControl* native = byHandle(control);
    if (!native) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    const ui::Control& model = *native->model;
    const bool usableTextBox = model.kind() == ControlKind::TextBox && model.enabled();
    const COLORREF back =
        resolveColour(model.design().backColour.value_or(usableTextBox ? ui::systemWindow : ui::systemButtonFace));
    SetTextColor(dc, resolveColour(model.foreColour()));
    SetBkColor(dc, back);
    // Fills the area around the text, while SetBkColor covers the area behind the letters, so both
    // need the same colour. The cache keeps the brush, as Windows does not delete it.
    return reinterpret_cast<LRESULT>(cache_.solidBrush(back));
}

bool NativeWindow::onSetCursor(HWND target) {
    NativeControl* native = byHandle(target);
    // A child offers WM_SETCURSOR to its parent first, so the link's cursor can be chosen here
    // without subclassing it.
    if (!native || native->model->kind() != ControlKind::LinkLabel) return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

LRESULT CALLBACK NativeWindow::editProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR data) {
    if (message == WM_CHAR) {
        auto* control = reinterpret_cast<ui::Control*>(data);
        // The model sees each typed character before the edit control: 0 swallows it, and any
        // other result is typed in its place.
        const int passed = control->keyPress(static_cast<int>(wParam));
        if (passed == 0) return 0;
        wParam = static_cast<WPARAM>(passed);
    } else if (message == WM_NCDESTROY) {
        // A subclass must be removed before its window is gone, and WM_NCDESTROY is the last
        // message to do it in; the message itself still goes on to the control.
        RemoveWindowSubclass(edit, editProc, id);
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace korvel::win32
