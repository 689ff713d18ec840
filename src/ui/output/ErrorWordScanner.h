#pragma once

#include <string>

namespace korvel::ui {

// Looks for "error" in output that arrives in pieces, also where a piece boundary splits the word.
class ErrorWordScanner {
public:
    // True when "error" ends inside `piece`.
    bool foundIn(const std::string& piece);
    void restart() { tail_.clear(); }

private:
    std::string tail_;  // the last characters seen, too few to hold the whole word
};

}  // namespace korvel::ui
