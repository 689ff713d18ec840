/*
 * Carries changes in the model over to the native window and its controls. windowChanged makes the
 * window when it is first shown; place and topmost changes before that are left for the making to
 * pick up. controlChanged lets the control's kind act first, then mirrorShared does what is common
 * to the kinds. Where a place is set on the window itself, mirroringPlace_ is raised around the
 * call and knownPlace_ read back after it, so that onMoved does not take it for a move by the
 * user.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "model/ControlGeometry.h"
#include "model/ScreenPlacement.h"
#include "model/Twips.h"
#include "platform/win32/screen/Monitors.h"
#include "platform/win32/view/NativeKind.h"
#include "platform/win32/view/NativeWindow.h"
#include "platform/win32/view/Win32View.h"

namespace korvel::win32 {

void NativeWindow::windowChanged(ui::Window& window, ui::WindowProperty property) {
    switch (property) {
        case ui::WindowProperty::Visible:
            if (window.visible()) {
                make();
                // Made from the models' state as it is by now; until then nothing was mirrored.
                if (controls_.empty()) createControls();
                // Placed before it is shown, so that it is not seen to jump, and brought to the
                // foreground only once visible.
                bringOntoMonitors();
                ShowWindow(handle_, SW_SHOW);
                SetForegroundWindow(handle_);
                view_.markStartup((model_->design().name + ": shown").c_str());
            } else if (handle_) {
                // Only hidden: the window and its controls are kept, and the next show finds
                // controls_ filled.
                ShowWindow(handle_, SW_HIDE);
            }
            break;
        case ui::WindowProperty::Place: {
            // A place of the program's, or stored by a user; a size alone leaves the design place.
            if (window.frame().left != twipsRect(designPlace_).left ||
                window.frame().top != twipsRect(designPlace_).top) {
                // Done ahead of the handle test, so a place given before the window exists counts
                // too.
                atDesignPlace_ = false;
            }
            if (!handle_) break;  // made there
            const ui::Rect& frame = window.frame();
            mirroringPlace_ = true;
            // Twips are 1/1440 inch, so 1500 of them are 100 pixels at 96 DPI and 150 at 144.
            SetWindowPos(handle_, nullptr, ui::twipsToPixels(frame.left, dpi_), ui::twipsToPixels(frame.top, dpi_),
                         ui::twipsToPixels(frame.width, dpi_), ui::twipsToPixels(frame.height, dpi_),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            mirroringPlace_ = false;
            // Read back, not computed, because Windows may hold the size within its own limits.
            GetWindowRect(handle_, &knownPlace_);
            // A hidden window may stay off the screen; showing it mends the place.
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

// Needs handle_. Works in screen pixels throughout and turns to twips only for the report to the
// model.
void NativeWindow::bringOntoMonitors() {
    RECT asked;
    GetWindowRect(handle_, &asked);
    const std::vector<ui::Rect> workAreas = monitorWorkAreas();
    // From edges to corner and size: a window from 100,50 to 500,350 is passed as 100, 50, 400,
    // 300.
    ui::Rect shown = ui::fitOnMonitors({asked.left, asked.top, asked.right - asked.left, asked.bottom - asked.top},
                                       fitting_, workAreas);
    if (atDesignPlace_) {
        // Applied to the place already fitted; with no place to avoid, that one stands.
        if (const std::optional<ui::Rect> avoided = view_.screenPlace(model_->shownClearOf())) {
            shown = ui::placeClearOf(shown, *avoided, workAreas);
        }
    }
    // Leaving here also spares the model a report: at 96 DPI a pixel is 15 twips, so a left edge
    // of 1507 would not survive the way through pixels.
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

void NativeWindow::controlChanged(ui::Control& control, ui::ControlProperty property) {
    NativeControl* native = byModel(control);
    if (!native) return;
    // Called even when the control has no native window, so each kind has to test the handle
    // itself, as the tab strip does. mirrorShared relies on the handle being there.
    nativeKind(control.kind()).mirror(*native, property);
    if (native->handle) mirrorShared(*native, property);
}

void NativeWindow::mirrorShared(NativeControl& native, ui::ControlProperty property) {
    using P = ui::ControlProperty;
    switch (property) {
        case P::Enabled:
            EnableWindow(native.handle, native.model->enabled());
            break;
        // Turning a page or hiding a container changes what is shown of other controls, so all are
        // gone through, not just this one.
        case P::Visible:
        case P::CurrentTab:
            refreshVisibility();
            break;
        case P::ForeColour:
        case P::FillColour:
        case P::FillStyle:
            // The repaint makes standard controls ask for their colours again, which
            // onControlColour answers from the model.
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

void NativeWindow::refreshVisibility() {
    // Controls can stay unmade until one of them is to be shown. The rest are then made before the
    // loop, so that it covers them as well.
    const bool showsOneNotMade = std::ranges::any_of(
        controls_, [](const NativeControl& native) { return !native.made && ui::shownOnScreen(*native.model); });
    if (showsOneNotMade) createRemainingControls();
    for (NativeControl& native : controls_) {
        if (!native.handle) continue;
        const bool shown = ui::shownOnScreen(*native.model);
        if (shown) showPicture(native);
        // The style bit, not IsWindowVisible: that is false for every child of a hidden window.
        const bool styledVisible = (GetWindowLongW(native.handle, GWL_STYLE) & WS_VISIBLE) != 0;
        // Only a real difference leads to a call, and SW_SHOWNA shows the control without
        // activating it.
        if (shown != styledVisible) {
            ShowWindow(native.handle, shown ? SW_SHOWNA : SW_HIDE);
        }
    }
}

void NativeWindow::placeControl(NativeControl& native) {
    const RECT place = pixelRect(*native.model);
    // The stacking order is left alone, since overlapping controls depend on it.
    SetWindowPos(native.handle, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace korvel::win32
