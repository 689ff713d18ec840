#pragma once

#include <string>

namespace korvel::ui {

enum class DialogKind { Open, Save, Colour };

// A common dialog's design-time settings. A filter lists description and pattern separated by
// "|".
struct CommonDialog {
    std::string name;
    DialogKind kind = DialogKind::Open;
    std::string defaultExtension;
    std::string title;
    std::string filter;
    std::string initialFolder;
    std::string fileName;  // the file name box's text as the dialog opens
};

}  // namespace korvel::ui
