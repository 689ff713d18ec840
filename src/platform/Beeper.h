#pragma once

namespace korvel::platform {

// The platform's standard beep, the only answer to a refused keystroke.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

}  // namespace korvel::platform
