#include "data/records/SelfPlayerInfo.h"

namespace nuvo {

void SelfPlayerInfo::setLevel(int value)
{
    if (std::exchange(level, value) != value)
        dispatchEvent(GlobalEventType::playerInfo_level);
}

void SelfPlayerInfo::updateProperty(double newMaxHP, double newCurrentHP)
{
    maxHP = newMaxHP;
    currentHP = newCurrentHP;
    dispatchEvent(GlobalEventType::playerInfo_property);
}

void SelfPlayerInfo::setScenePath(std::vector<int> route, std::optional<Point> target, Action callback,
                                  double stopAtDistance)
{
    scenePath = std::move(route);
    scenePathTarget = target;
    scenePathCallback = std::move(callback);
    scenePathStopAtDistance = stopAtDistance;
}

void SelfPlayerInfo::clear()
{
    // Nothing is announced: the views that listen are about to go, and must not redraw an empty figure first.
    static_cast<FigureValues&>(*this) = {};
    characterInfo.clear();
    titleInfo.clear();
    maxHP = 0;
    currentHP = 0;
    scenePos = {};
    flyCallback = nullptr;
    changeSceneTriggers.clear();
    setScenePath();
}

} // namespace nuvo
