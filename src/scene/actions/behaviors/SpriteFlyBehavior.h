// Lets the own hero's spirit drift around the hero.
#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

#include <optional>

namespace nuvo {

class SceneEffect;

class SpriteFlyBehavior final : public Object {
public:
    /// Starts from where the effect is. The target drawn last is kept.
    void init(SceneEffect& sprite);
    void stop();

private:
    void tick();

    Weak<SceneEffect> _sprite;
    /// From the hero's feet, with y downward.
    std::optional<Point> _targetPos;
    int _tickCount = 0;
};

} // namespace nuvo
