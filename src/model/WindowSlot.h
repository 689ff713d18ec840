#pragma once

#include <functional>
#include <memory>

#include "model/Window.h"

namespace korvel::ui {

// The one instance of a window class in this process. Referring to a window that does not exist
// (never loaded, or closed) creates it, hidden, and runs its load first.
template <typename WindowType>
class WindowSlot {
public:
    explicit WindowSlot(std::function<std::unique_ptr<WindowType>()> make) : make_(std::move(make)) {}

    WindowType& operator()() {
        if (!window_ || window_->state() == WindowState::Closed) {
            // The closed instance may still be on the call stack: keep it alive one generation.
            retired_ = std::move(window_);
            window_ = make_();
            window_->load();
        }
        return *window_;
    }

    // The window when it is loaded (or closing), without creating it.
    WindowType* existing() const {
        if (!window_ || window_->state() == WindowState::Closed) return nullptr;
        return window_.get();
    }

    void close() {
        if (window_) window_->close();
    }

private:
    std::function<std::unique_ptr<WindowType>()> make_;
    std::unique_ptr<WindowType> window_;
    std::unique_ptr<WindowType> retired_;
};

}  // namespace korvel::ui
