/*
 * Moves an effect step by step towards a random point and draws a new point every 300 ticks. The
 * effect is held weakly, so ticks pass without moving anything once it is gone.
 */
#include "scene/actions/behaviors/SpriteFlyBehavior.h"

#include "base/Random.h"
#include "scene/objects/figures/SceneEffect.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/BaseSceneObj.h"

namespace nuvo {

namespace {

constexpr int TICKS_PER_TARGET = 300;
constexpr double SPEED = 3;
/// Higher up than this, the spirit is behind the hero.
constexpr double BEHIND_ABOVE = -100;
constexpr int BEHIND = -1;

double approach(double from, double to)
{
    // Landing exactly on the target within the last 3 units lets the equality test in tick
    // succeed. From 0 to 7 the steps are 3, 6, 7. Each axis moves on its own, so the shorter one
    // arrives first.
    return std::abs(to - from) > SPEED ? from + std::copysign(SPEED, to - from) : to;
}

} // namespace

void SpriteFlyBehavior::init(SceneEffect& sprite)
{
    _sprite = sprite;
    _tickCount = 0;
    ticks().addTick<&SpriteFlyBehavior::tick>(this);
}

void SpriteFlyBehavior::stop()
{
    ticks().removeTick<&SpriteFlyBehavior::tick>(this);
}

void SpriteFlyBehavior::tick()
{
    _tickCount = (_tickCount + 1) % TICKS_PER_TARGET;
    if (_tickCount == 0)
        _targetPos = Point{globalManager.random->between(-100, 160), globalManager.random->between(-150, -70)};
    if (!_sprite || !_targetPos || _sprite->getScenePoint() == *_targetPos)
        return;

    const Point from = _sprite->getScenePoint();
    const Point next{approach(from.x, _targetPos->x), approach(from.y, _targetPos->y)};
    _sprite->move(next);
    // Targets lie between -150 and -70, so the sprite can cross this limit on its way, and the
    // order is set at each move.
    _sprite->setLocalZOrder(next.y < BEHIND_ABOVE ? BEHIND : ViewOrder::FRONT);
}

} // namespace nuvo
