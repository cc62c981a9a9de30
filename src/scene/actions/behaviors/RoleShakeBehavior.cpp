/*
 * Places the figure at its recorded x plus one offset per tick, so the shifts do not add up.
 */
#include "scene/actions/behaviors/RoleShakeBehavior.h"

#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/BaseRole.h"

namespace nuvo {

namespace {

// From x = 100 the figure goes to 94, 106, 110, 90, 106 and 94, then back to 100.
constexpr std::array OFFSETS{-6, 6, 10, -10, 6, -6};

} // namespace

void RoleShakeBehavior::init()
{
    // Otherwise a second hit would record a shifted x as the resting place.
    stop();
    if (const Node* figure = _role.getCharacter()) {
        _recordX = figure->getPosition().x;
        _tickCount = 0;
        ticks().addTick<&RoleShakeBehavior::tick>(this);
    }
}

void RoleShakeBehavior::tick()
{
    if (_role.getParent() && _tickCount < OFFSETS.size())
        _role.getCharacter()->setPositionX(*_recordX + OFFSETS[_tickCount++]);
    else
        stop();
}

void RoleShakeBehavior::stop()
{
    if (const auto x = std::exchange(_recordX, std::nullopt))
        _role.getCharacter()->setPositionX(*x);
    ticks().removeTick<&RoleShakeBehavior::tick>(this);
}

} // namespace nuvo
