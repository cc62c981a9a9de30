#include "ui/PropController.h"

#include "core/GlobalManager.h"
#include "core/TickManager.h"

namespace nuvo {

bool PropInfo::tick()
{
    ++ticksDone;
    if (tickCount > 0)
        return ticksDone > tickCount;

    value += speed;
    // A step that stands still for good would never come any closer.
    const bool ended = std::abs(end - value) < std::abs(speed) || (speed == 0 && acceleration == 0);
    if (ended)
        value = end;
    else
        speed += acceleration;

    if (target && kind == PropKind::x)
        target->setPositionX(value);
    else if (target && kind == PropKind::y)
        target->setPositionY(value);
    else if (target && kind == PropKind::opacity)
        target->setOpacity(value);
    return ended;
}

void PropController::setInfo(std::vector<PropInfo> steps)
{
    _steps = std::move(steps);
    _current = 0;
}

void PropController::pStart()
{
    globalManager.tickManager->addTick<&PropController::tick>(this);
}

void PropController::tick()
{
    if (_current < _steps.size() && _steps[_current].tick())
        ++_current;
    if (_current < _steps.size())
        return;

    globalManager.tickManager->removeTick<&PropController::tick>(this);
    // A copy, because the callback may set the next one.
    if (const Action callback = _callback)
        callback();
}

} // namespace nuvo
