/*
 * Keeps hit points through two pointers, so the setters work alike on the record's own fields and
 * on those given to `keepHpIn`.
 */
#include "scene/objects/records/SceneAttackableInfo.h"

namespace nuvo {

void SceneAttackableInfo::setTotalHp(double value)
{
    if (value == *_totalHp)
        return;
    *_totalHp = value;
    *_currentHp = std::min(*_currentHp, value);
    // One event covers both: total 100 and current 80, cut to 50, leave 50 and 50.
    dispatchEvent(GlobalEventType::sceneInfo_hpUpdate);
}

void SceneAttackableInfo::setCurrentHp(double value)
{
    if (value == *_currentHp)
        return;
    *_currentHp = std::max(0.0, std::min(value, *_totalHp));
    dispatchEvent(GlobalEventType::sceneInfo_hpUpdate);
}

void SceneAttackableInfo::onDispose()
{
    stateInfo.dispose();
    buffInfo.dispose();
    SceneWalkableInfo::onDispose();
}

void SceneAttackableInfo::keepHpIn(double& total, double& current)
{
    _totalHp = &total;
    _currentHp = &current;
}

} // namespace nuvo
