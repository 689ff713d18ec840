#pragma once

#include <string>

namespace korvel::platform {

enum class MessageIcon { None, Stop };

// A modal message box with an OK button only and the application title as caption.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void show(const std::string& text, MessageIcon icon = MessageIcon::None) = 0;
};

}  // namespace korvel::platform
