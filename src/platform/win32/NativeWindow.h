/*
 * Declares the two-way link between a ui::Window and its HWND. Model changes arrive through the
 * three observer overrides, and Windows messages through the static windowProc, which has
 * handleMessage as its member counterpart. Both directions work on the same list of NativeControl
 * entries, which can be looked up by command id or by window handle.
 */
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "platform/win32/DrawnControls.h"
#include "platform/win32/FileDropTarget.h"
#include "platform/win32/GdiCache.h"
#include "platform/win32/OutputTextView.h"
#include "platform/win32/base/UniqueHandle.h"
#include "ui/model/Window.h"

namespace korvel::win32 {

// Only declared, since Win32View.h includes this header and including it back would make a cycle.
class Win32View;

// The native side of one model window: a top-level window with a native control for every model
// control, made from the layout table. It mirrors model changes and turns notifications into
// model events.
class NativeWindow : public ui::WindowObserver, public ui::ControlObserver {
public:
    NativeWindow(Win32View& view, ui::Window& model);
    ~NativeWindow() override;
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND handle() const { return handle_; }
    ui::Window* model() const { return model_; }

    void windowChanged(ui::Window& window, ui::WindowProperty property) override;
    void windowClosed(ui::Window& window) override;
    void controlChanged(ui::Control& control, ui::ControlProperty property) override;

    static void registerClass(HINSTANCE instance);

private:
    struct NativeControl {
        ui::Control* model = nullptr;
        HWND handle = nullptr;
        UINT id = 0;
        // Members are destroyed in reverse order, so the icon outlives the three helpers below it.
        UniqueIcon icon;
        std::unique_ptr<DrawnControl> drawn;
        std::unique_ptr<FileDropRegistration> dropTarget;
        std::unique_ptr<OutputTextView> textView;
    };

    // Static because Windows calls it through a plain function pointer, which carries no object.
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK editProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR data);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createWindow();
    void createControls();
    void createControl(NativeControl& native);
    void createToolTips();
    void stackLikeTheDesign();
    void applyFont(NativeControl& native);
    void sizeLabelToCaption(NativeControl& native);
    void placeControl(NativeControl& native);
    void refreshVisibility();
    void mirrorTimer(NativeControl& native);

    RECT pixelRect(const ui::Control& control) const;
    // A twip is 1/1440 inch, so at 96 DPI one pixel is 15 twips.
    ui::Rect outerFrameInTwips() const;
    NativeControl* byId(UINT id);
    NativeControl* byHandle(HWND handle);

    void onCommand(UINT id, UINT code);
    LRESULT onNotify(const NMHDR& header);
    LRESULT onControlColour(HDC dc, HWND control);
    bool onSetCursor(HWND target);

    Win32View& view_;
    ui::Window* model_;
    int dpi_;
    // Declared before controls_, so it is destroyed after them.
    GdiCache cache_;
    HWND handle_ = nullptr;
    HWND toolTip_ = nullptr;
    // When this vector reallocates, pointers and references to its elements become invalid.
    std::vector<NativeControl> controls_;
    bool mirroringPlace_ = false;
};

}  // namespace korvel::win32
