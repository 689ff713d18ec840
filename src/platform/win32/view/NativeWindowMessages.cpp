/*
 * Takes the messages Windows sends to the window and passes them to the model, or to the kind of
 * the control concerned. handleMessage is the one entry for messages; commands and timers name
 * their control by id, notifications, colours, menus and cursors by handle, and one that matches
 * no control is dropped or gets a default. takeWindowKey is not reached from here but offers a key
 * to the controls directly. Calls into the model can run program code that ends the window, so
 * model_ is tested again after them before further use.
 */
#include <windows.h>
#include <windowsx.h>

#include <algorithm>

#include "model/ControlGeometry.h"
#include "platform/win32/view/Automation.h"
#include "platform/win32/view/MenuBar.h"
#include "platform/win32/view/NativeKind.h"
#include "platform/win32/view/NativeWindow.h"

namespace korvel::win32 {

LRESULT NativeWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Sent while the window is still being created, so later creation messages already find
        // handle_ set.
        case WM_NCCREATE:
            handle_ = window;
            break;
        case WM_NCDESTROY:
            clearAutomationName(window);
            break;
        default:
            break;
    }
    // The handlers below use model_ untested; once it is null only the default handling is left.
    if (!model_) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_COMMAND:
            onCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_SYSCOMMAND:
            // The item counts from firstControlId: item 3 becomes id 1003 and takes the same path
            // as a menu choice. A system command without an item goes on to the default handling.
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
            // Not passed on: the default handling would destroy the window at once, whereas here
            // the model decides.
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
    // Stops at the first control that takes the key, in the order of controls_. Controls not shown
    // are passed over, so a hidden tab strip does not turn its pages.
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
    // One colour serves both the text background and the brush, so the text does not stand in a
    // box of another shade. The brush stays with cache_: Windows does not delete what is returned
    // here.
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
    // The click handler may have closed the window.
    if (!model_) return true;
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: at the caret, or at the control's corner when it has none.
        point = {};
        // The caret belongs to the focused window, so its position means something for the target
        // only when that has the focus. Otherwise the point stays 0,0, the client corner.
        if (GetFocus() == target) GetCaretPos(&point);
        ClientToScreen(target, &point);
    }
    const UniqueMenu popup = makePopupMenu(*model_, menu, firstControlId);
    // With TPM_RETURNCMD the choice comes back as the result instead of as a WM_COMMAND.
    // Dismissing the menu gives 0, which byId cannot find, as ids start at 1000. Messages go on
    // being handled while the menu is open, hence the second test of model_.
    const auto chosen = static_cast<UINT>(TrackPopupMenu(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x,
                                                         point.y, 0, handle_, nullptr));
    NativeControl* item = byId(chosen);
    if (!item || !model_) return true;
    // Copying acts on the control the menu was opened for, so it goes there and not through the
    // item's own command.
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
    // SetWindowPos sends its move and size messages before it returns, so the flag marks exactly
    // those the mirroring causes.
    if (mirroringPlace_ || !handle_) return;
    // The first show repeats the place the view gave the window, after the mirroring: that is
    // no move of the user's, and reporting it would replace a stored place the screen lacks.
    RECT place;
    GetWindowRect(handle_, &place);
    if (EqualRect(&place, &knownPlace_)) return;
    // Stored before the report: dragging the top left corner sends both WM_MOVE and WM_SIZE, and
    // the second then finds the place known.
    knownPlace_ = place;
    atDesignPlace_ = false;
    model_->userMoved(outerFrameInTwips());
}

}  // namespace korvel::win32
