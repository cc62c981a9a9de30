// The player's own record, with what has to outlast a change of map.
#pragma once

#include "data/records/FigurePlayerInfo.h"
#include "data/types/TriggerInfo.h"

namespace nuvo {

class SelfPlayerInfo final : public FigurePlayerInfo {
public:
    /// Announces `playerInfo_level` when it changed.
    void setLevel(int value) override;
    /// Announces `playerInfo_property`.
    void updateProperty(double newMaxHP, double newCurrentHP);
    /// Keeps a walk across maps. Called with nothing, it forgets the walk.
    void setScenePath(std::vector<int> route = {}, std::optional<Point> target = {}, Action callback = {},
                      double stopAtDistance = 0);
    void clear();

    double maxHP = 0;
    double currentHP = 0;
    /// Written by the hero's view.
    Point scenePos;
    /// The next map entry runs it once.
    Action flyCallback;
    /// And these, such as a walk that is to follow the leaving of a dungeon.
    std::vector<TriggerInfo> changeSceneTriggers;

    /// The gates still to go through, or the one entry 0 for a map jump. Empty when there is no such walk.
    std::vector<int> scenePath;
    std::optional<Point> scenePathTarget;
    Action scenePathCallback;
    double scenePathStopAtDistance = 0;
};

} // namespace nuvo
