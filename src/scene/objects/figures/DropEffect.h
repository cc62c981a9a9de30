// The picture of a drop, and its landing: thrown up, spinning and growing, until it rests where it started.
#pragma once

#include "scene/objects/figures/SceneEffect.h"

namespace nuvo {

class DropEffect final : public Object {
public:
    DropEffect(int goodsCategory, Node& parent);

protected:
    void onDispose() override;

private:
    void tick();

    Owned<SceneEffect> _effect;
    /// Negative is upward.
    double _offset = 0;
    double _speed;
};

} // namespace nuvo
