#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/Colour.h"
#include "model/CommonDialog.h"

namespace korvel::platform {

// The platform's file dialog flags that the program sets.
inline constexpr std::uint32_t pathMustExist = 0x800;
inline constexpr std::uint32_t overwritePrompt = 0x2;
// The colour dialog flag that opens it with the given colour selected.
inline constexpr std::uint32_t colourInitialised = 0x1;

// The platform's common dialogs, modal over the program's windows.
class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;
    // An open or save dialog with the design's title, filter, default extension, initial folder
    // and file name; the chosen file's full path, or none when the user cancelled or the dialog
    // failed.
    virtual std::optional<std::string> showFileDialog(const ui::CommonDialog& dialog, std::uint32_t flags) = 0;
    // The colour dialog opened on `initial`; the chosen colour, or none when cancelled or failed.
    virtual std::optional<ui::Colour> showColourDialog(ui::Colour initial, std::uint32_t flags) = 0;
};

}  // namespace korvel::platform
