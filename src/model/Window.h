#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Control.h"
#include "model/WindowDesign.h"

namespace korvel::ui {

class Window;

enum class WindowProperty { Visible, Place, AlwaysOnTop };

// The native side of a window.
class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    virtual void windowChanged(Window& window, WindowProperty property) = 0;
    // The window's Load has run: what it changed is the state to start from.
    virtual void windowLoaded(Window& window) = 0;
    virtual void windowClosed(Window& window) = 0;
};

// Creates the native side of a window when it loads.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void attach(Window& window) = 0;
};

enum class WindowState { NotLoaded, Loaded, Closing, Closed };

// A portable window: its controls from a layout table, its place, its lifecycle and events.
// A close request to a window that is closing or closed does nothing, so each unload runs once
// however the closing starts.
class Window {
public:
    Window(WindowHost* host, WindowDesign design, const std::vector<ControlDesign>& layout);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowDesign& design() const { return design_; }
    const std::string& name() const { return design_.name; }
    Control& operator[](std::string_view name) const;  // throws std::out_of_range
    const std::vector<Control*>& controls() const { return controlList_; }

    WindowState state() const { return state_; }
    bool isLoaded() const { return state_ == WindowState::Loaded; }
    void load();
    void show();
    void hide();
    void close();
    // The user's request to close the window (its close box, Alt+F4): closes it unless the
    // window's QueryUnload keeps it.
    void userClose();
    bool visible() const { return visible_; }

    // The outer frame in twips on the screen.
    const Rect& frame() const { return frame_; }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void userMoved(const Rect& frame);  // the native side reports its place and size

    // Controls of other windows that the window, while at its first place, is shown clear of.
    const std::vector<const Control*>& shownClearOf() const { return shownClearOf_; }
    void setShownClearOf(std::vector<const Control*> controls) { shownClearOf_ = std::move(controls); }

    bool alwaysOnTop() const { return alwaysOnTop_; }
    void setAlwaysOnTop(bool alwaysOnTop);

    void keyDown(int keyCode, int shift);

    std::function<void()> Load;
    std::function<void()> Unload;
    // Asked before a close the user requested; setting `keep` keeps the window loaded.
    std::function<void(bool& keep)> QueryUnload;
    std::function<void()> Resize;
    std::function<void(int keyCode, int shift)> KeyDown;

    void setObserver(WindowObserver* observer) { observer_ = observer; }

private:
    void setFrame(const Rect& frame);
    void mirror(WindowProperty property);

    WindowHost* host_;
    WindowDesign design_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> controlList_;
    WindowObserver* observer_ = nullptr;
    WindowState state_ = WindowState::NotLoaded;
    bool visible_ = false;
    bool alwaysOnTop_ = false;
    Rect frame_;
    std::vector<const Control*> shownClearOf_;
};

}  // namespace korvel::ui
