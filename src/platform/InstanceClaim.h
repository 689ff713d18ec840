#pragma once

namespace korvel::platform {

// This process's claim to be the running instance that a second start hands its request to.
class InstanceClaim {
public:
    virtual ~InstanceClaim() = default;
    // The program is closing: a start from now on runs the program itself instead of handing
    // over to an instance that is going away.
    virtual void giveUp() = 0;
};

}  // namespace korvel::platform
