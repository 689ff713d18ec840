#pragma once

#include <functional>
#include <optional>
#include <string>

namespace korvel::platform {

// What a dialog that asks for one line of text shows.
struct TextRequest {
    std::string name;         // its automation name
    std::string caption;
    std::string explanation;  // the text above the field
    std::string text;         // the field's text when it opens
    // Whether OK may close the dialog with this text; when not, the check has told the user why
    // and the dialog stays open.
    std::function<bool(const std::string& text)> accepts;
};

// A modal dialog with an explanation, a one-line field, OK and Cancel.
class TextDialog {
public:
    virtual ~TextDialog() = default;
    // The text that OK closed it with; none when cancelled.
    virtual std::optional<std::string> askText(const TextRequest& request) = 0;
};

}  // namespace korvel::platform
