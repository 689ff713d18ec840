#pragma once

#include <string>

namespace korvel::platform {

enum class MessageIcon { None, Stop };

// Modal message boxes with the application title as caption.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // With an OK button only.
    virtual void show(const std::string& text, MessageIcon icon = MessageIcon::None) = 0;
    // A question with Yes and No buttons: whether the answer was Yes.
    virtual bool ask(const std::string& question) = 0;
};

}  // namespace korvel::platform
