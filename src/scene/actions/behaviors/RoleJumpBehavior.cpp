/*
 * Moves the record by an equal step per tick and ends by setting the exact target, so rounding in
 * the steps leaves no error. The jumping flag in the role's state tells whether there is a jump to
 * finish.
 */
#include "scene/actions/behaviors/RoleJumpBehavior.h"

#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/SceneAttackableRole.h"

namespace nuvo {

namespace {

/// How much higher each tick of a leap lifts the figure.
constexpr std::array LEAP_OFFSETS{90, 60, 40, 15, 8, 4, 2, 0, 0, -2, -4, -8, -15, -40, -60, -90};

int getTotalFrame(JumpType type)
{
    switch (type) {
    case JumpType::leap: return LEAP_OFFSETS.size();
    case JumpType::dash:
    case JumpType::killed: return 5;
    case JumpType::knockBack:
    case JumpType::pull: return 10;
    default: return 20;
    }
}

} // namespace

void RoleJumpBehavior::init(Point target, JumpType type)
{
    SceneAttackableInfo& info = _role.getRoleInfo();
    _jumpType = type;
    _target = target;
    _position = info.getPosition();
    // A knock-back over 200 moves 20 on each of its 10 ticks.
    _step = (target - _position) / getTotalFrame(type);
    _currentFrame = 0;

    // A thrown character faces the place it came from.
    const bool backwards = type == JumpType::knockBack || type == JumpType::killed;
    info.updateDir(backwards ? getDir(target, _position) : getDir(_position, target));
    info.stateInfo.isJumping = true;
    ticks().addTick<&RoleJumpBehavior::tick>(this);
}

void RoleJumpBehavior::doComplete()
{
    // Without this test, ending a jump when none runs would put the character back on an old
    // target.
    if (!_role.getRoleInfo().stateInfo.isJumping)
        return;
    stop();
    _role.getRoleInfo().setScenePos(_target);
    _role.cancelAnima();
}

void RoleJumpBehavior::tick()
{
    if (_jumpType == JumpType::leap) {
        _role.setCharacterYOffset(LEAP_OFFSETS[_currentFrame]);
        // The sum is 219 after seven ticks and 0 after all sixteen; a leap cut short is lowered by
        // whatever it holds.
        _totalYOffset += LEAP_OFFSETS[_currentFrame];
    }
    _position += _step;
    _role.getRoleInfo().setScenePos(_position);
    if (++_currentFrame >= getTotalFrame(_jumpType))
        doComplete();
}

void RoleJumpBehavior::stop()
{
    _role.getRoleInfo().stateInfo.isJumping = false;
    _role.setCharacterYOffset(-std::exchange(_totalYOffset, 0));
    ticks().removeTick<&RoleJumpBehavior::tick>(this);
}

} // namespace nuvo
