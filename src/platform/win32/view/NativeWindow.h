#pragma once

#include <windows.h>

#include <vector>

#include "model/ScreenPlacement.h"
#include "model/Window.h"
#include "platform/win32/base/WindowClass.h"
#include "platform/win32/view/GdiCache.h"
#include "platform/win32/view/NativeControl.h"

namespace korvel::win32 {

class Win32View;

// The native side of one model window: a top-level window with a native control for every model
// control, made from the layout table. It mirrors model changes and turns notifications into
// model events; what differs between kinds of control it leaves to each kind's NativeKind.
class NativeWindow : public ui::WindowObserver, public ui::ControlObserver, private MessageHandler {
public:
    NativeWindow(Win32View& view, ui::Window& model);
    ~NativeWindow() override;
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND handle() const { return handle_; }
    // The native window of one of this window's controls, or nullptr.
    HWND controlHandle(const ui::Control& control);
    ui::Window* model() const { return model_; }

    void windowChanged(ui::Window& window, ui::WindowProperty property) override;
    void windowLoaded(ui::Window& window) override;
    void windowClosed(ui::Window& window) override;
    void controlChanged(ui::Control& control, ui::ControlProperty property) override;

    // A key pressed anywhere in the window, offered to its controls' kinds before any control
    // sees it (a tab strip's page keys); true when one took it.
    bool takeWindowKey(WPARAM key, int shift);

    static void registerClass(HINSTANCE instance);

private:
    // The controls' ids, menu items' among them, in the order of the model's controls.
    static constexpr UINT firstControlId = 1000;

    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    // The outer frame at the design place, in pixels; sets how the window is fitted on screen.
    RECT designedFrame();
    // The window and, unless it starts hidden, its controls.
    void make();
    void createWindow();
    void createControls();
    void createControl(NativeControl& native);
    void createRemainingControls();
    void showPicture(NativeControl& native);
    void registerDropTarget(NativeControl& native);
    void createToolTips();
    // The controls with a window of their own, top to bottom: the order designed, then labels,
    // shapes and pictures (later ones above earlier ones), then frames, then tab strips.
    std::vector<NativeControl*> designedStacking();
    void stackLikeTheDesign();
    // The designed place in pixels; a label's grown to hold its text (shrunk to it when it sizes itself).
    RECT fittedPlace(const NativeControl& native);
    HFONT font(const NativeControl& native);
    void applyFont(NativeControl& native, BOOL redraw);
    void placeControl(NativeControl& native);
    void refreshVisibility();
    // A place not wholly on the monitors' work areas (stored on a monitor gone since, in twips
    // at another DPI, or a design place made for a larger screen) or a size out of range is
    // mended before the window is seen; at its design place it keeps clear of the controls
    // its model names.
    void bringOntoMonitors();
    void mirrorShared(NativeControl& native, ui::ControlProperty property);

    RECT pixelRect(const ui::Control& control) const;
    ui::Rect twipsRect(const RECT& outer) const;
    ui::Rect outerFrameInTwips() const;
    NativeControl* byId(UINT id);
    NativeControl* byHandle(HWND handle);
    NativeControl* byModel(const ui::Control& control);

    void onCommand(UINT id, UINT code);
    LRESULT onNotify(const NMHDR& header);
    LRESULT onControlColour(HDC dc, HWND control);
    void onTimer(UINT id);
    bool onContextMenu(HWND target, POINT point);
    bool onSetCursor(HWND target);
    void onMoved();

    Win32View& view_;
    ui::Window* model_;
    int dpi_;
    GdiCache cache_;
    HWND handle_ = nullptr;
    HWND toolTip_ = nullptr;
    std::vector<NativeControl> controls_;
    ui::Fitting fitting_;
    bool atDesignPlace_ = true;  // until the program or the user places it
    RECT designPlace_{};
    bool mirroringPlace_ = false;
    RECT knownPlace_{};  // on the screen, as last given to the window or reported to the model
};

}  // namespace korvel::win32
