#pragma once

#include <windows.h>

#include <array>

#include "platform/CommonDialogs.h"

namespace korvel::win32 {

// The Explorer-style Unicode file dialogs and the colour dialog, owned by the active window of
// this thread so that they are modal to it.
class Win32CommonDialogs : public platform::CommonDialogs {
public:
    std::optional<std::string> showFileDialog(const ui::CommonDialog& dialog, std::uint32_t flags) override;
    std::optional<ui::Colour> showColourDialog(ui::Colour initial, std::uint32_t flags) override;

private:
    // The colour dialog's sixteen custom colours, kept while the program runs as users expect.
    std::array<COLORREF, 16> customColours_{};
};

}  // namespace korvel::win32
