#pragma once

#include "platform/MessageBoxService.h"
#include "platform/win32/view/ApplicationWindow.h"

namespace korvel::win32 {

// Message boxes captioned with the application title as it stands when they are shown.
class Win32MessageBox : public platform::MessageBoxService {
public:
    explicit Win32MessageBox(const ApplicationWindow& applicationWindow) : applicationWindow_(applicationWindow) {}
    void show(const std::string& text, platform::MessageIcon icon) override;
    bool ask(const std::string& question) override;

private:
    int showWithStyle(const std::string& text, UINT style);
    const ApplicationWindow& applicationWindow_;
};

}  // namespace korvel::win32
