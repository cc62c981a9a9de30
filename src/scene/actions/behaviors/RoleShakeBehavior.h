// Jitters a figure sideways for six ticks when it is hit. Its height is left to a jump.
#pragma once

#include "base/Object.h"

#include <optional>

namespace nuvo {

class BaseRole;

class RoleShakeBehavior final : public Object {
public:
    explicit RoleShakeBehavior(BaseRole& role)
        : _role(role)
    {
    }

    /// A shake under way puts the figure back first.
    void init();

private:
    void tick();
    void stop();

    BaseRole& _role;
    /// Where the figure stood when the shake began.
    std::optional<double> _recordX;
    std::size_t _tickCount = 0;
};

} // namespace nuvo
