#pragma once

#include <windows.h>

#include <string>

namespace korvel::e2e {

// A setup's or an uninstaller's wizard window, driven from outside as a user drives it: the
// button that goes on, the ticks of the components page, the run box of the finish page.
class SetupWizard {
public:
    // Waits for the visible wizard whose caption ends with `captionEnd` ("Setup", "Uninstall").
    explicit SetupWizard(const std::wstring& captionEnd);

    HWND window() const { return window_; }
    // Clicks Next, Install, Uninstall, Finish or Close, whichever the page offers, once enabled.
    bool goOn() const;
    // Waits for the components page and toggles the tick of its `index`th component; false when
    // the page or the component did not come or the tick did not change.
    bool toggleComponent(int index) const;
    // Waits for the finish page and clears its box that starts the program.
    bool clearRunBox() const;
    bool hasGone() const;

private:
    HWND window_ = nullptr;
};

}  // namespace korvel::e2e
