#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/MessageBoxService.h"

namespace korvel::support {

struct ShownMessage {
    std::string text;
    platform::MessageIcon icon;
    bool operator==(const ShownMessage&) const = default;
};

inline std::ostream& operator<<(std::ostream& stream, const ShownMessage& shown) {
    return stream << '"' << shown.text << "\" icon " << static_cast<int>(shown.icon);
}

// Keeps the messages instead of showing them, so that nothing waits for a click; a question is
// answered as `answer` says.
class RecordingMessageBox final : public platform::MessageBoxService {
public:
    void show(const std::string& text, platform::MessageIcon icon) override { shown.push_back({text, icon}); }
    bool ask(const std::string& question) override {
        asked.push_back(question);
        return answer;
    }

    std::vector<ShownMessage> shown;
    std::vector<std::string> asked;
    bool answer = false;
};

}  // namespace korvel::support
