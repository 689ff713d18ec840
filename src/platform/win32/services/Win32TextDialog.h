#pragma once

#include "platform/TextDialog.h"

namespace korvel::win32 {

// The dialog made from a template in memory, owned by the active window of this thread so that it
// is modal to it. It and its controls carry automation names: the request's name, and
// "explanation", "text", "ok" and "cancel".
class Win32TextDialog : public platform::TextDialog {
public:
    std::optional<std::string> askText(const platform::TextRequest& request) override;
};

}  // namespace korvel::win32
