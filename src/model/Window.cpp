/*
 * Runs a window's lifecycle from NotLoaded through Loaded and Closing to Closed, and passes its
 * changes to an observer. Each transition sets the state before calling a handler, so a handler
 * that calls back into load or close finds the step already taken. Changes made by the program are
 * stored first and then mirrored; changes reported by the native side are stored without
 * mirroring.
 */
#include "model/Window.h"

#include <stdexcept>
#include <string>

namespace korvel::ui {

// `frame_` reads `design_`, not the moved-from parameter, so it must stay declared after
// `design_`.
Window::Window(WindowHost* host, WindowDesign design, const std::vector<ControlDesign>& layout)
    : host_(host),
      design_(std::move(design)),
      frame_{design_.clientLeft, design_.clientTop, design_.clientWidth, design_.clientHeight} {
    for (const ControlDesign& controlDesign : layout) {
        controls_.push_back(std::make_unique<Control>(*this, controlDesign));
        controlList_.push_back(controls_.back().get());
    }
}

Window::~Window() = default;

Control& Window::operator[](std::string_view name) const {
    // Layout order, so the first of two controls with the same name is found.
    for (Control* control : controlList_) {
        if (control->name() == name) return *control;
    }
    throw std::out_of_range("no control named " + std::string(name) + " on " + design_.name);
}

void Window::load() {
    if (state_ != WindowState::NotLoaded) return;
    state_ = WindowState::Loaded;
    // Attached before Load runs, so an observer set here hears what Load changes.
    if (host_) host_->attach(*this);
    if (Load) Load();
    // Load may have closed the window, in which case there is nothing to report.
    if (state_ == WindowState::Loaded && observer_) observer_->windowLoaded(*this);
}

void Window::show() {
    load();
    // A window that closed during its Load, or earlier, is not shown.
    if (state_ != WindowState::Loaded) return;
    // Showing a shown window still brings it to the front.
    visible_ = true;
    mirror(WindowProperty::Visible);
}

void Window::hide() {
    if (!visible_) return;
    visible_ = false;
    mirror(WindowProperty::Visible);
}

void Window::close() {
    if (state_ != WindowState::Loaded) return;
    state_ = WindowState::Closing;
    if (Unload) Unload();
    visible_ = false;
    // The observer is told while still set, then let go together with the controls' observers, so
    // later changes no longer reach them.
    if (observer_) observer_->windowClosed(*this);
    observer_ = nullptr;
    for (Control* control : controlList_) control->setObserver(nullptr);
    state_ = WindowState::Closed;
}

// QueryUnload is asked here and not in close(), so a close by the program cannot be refused by it.
void Window::userClose() {
    bool keep = false;
    if (QueryUnload) QueryUnload(keep);
    if (!keep) close();
}

void Window::setFrame(const Rect& frame) {
    const bool resized = frame.width != frame_.width || frame.height != frame_.height;
    frame_ = frame;
    mirror(WindowProperty::Place);
    // Resize runs after the new frame is stored and mirrored, and not for a mere move.
    if (resized && Resize) Resize();
}

void Window::setLeft(int left) { setFrame({left, frame_.top, frame_.width, frame_.height}); }
void Window::setTop(int top) { setFrame({frame_.left, top, frame_.width, frame_.height}); }
void Window::setWidth(int width) { setFrame({frame_.left, frame_.top, width, frame_.height}); }
void Window::setHeight(int height) { setFrame({frame_.left, frame_.top, frame_.width, height}); }

// Not mirrored, as the native side already has this frame.
void Window::userMoved(const Rect& frame) {
    const bool resized = frame.width != frame_.width || frame.height != frame_.height;
    frame_ = frame;
    if (resized && Resize) Resize();
}

void Window::setAlwaysOnTop(bool alwaysOnTop) {
    alwaysOnTop_ = alwaysOnTop;
    mirror(WindowProperty::AlwaysOnTop);
}

void Window::keyDown(int keyCode, int shift) {
    if (design_.keyPreview && KeyDown) KeyDown(keyCode, shift);
}

void Window::mirror(WindowProperty property) {
    if (observer_) observer_->windowChanged(*this, property);
}

}  // namespace korvel::ui
