// Every walk of the own hero: from a wish to a path that is sent and walked, on this map or across maps.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "base/Object.h"

namespace nuvo {

class SceneCollectInfo;
class SceneDropInfo;
class SceneModule;

/// A completion action runs once, on arrival. A walk that cannot start, or is replaced, never runs it.
/// `guided` is for walks that a trigger starts: one tap on the ground does not cancel those.
class WalkTester final : public Object {
public:
    explicit WalkTester(SceneModule& sceneModule)
        : _module(sceneModule)
    {
    }

    /// Empty when there is no way.
    Path getAStarPath(Point start, Point end, double stopDistance = 0) const;
    /// Pulls the last point back along its leg, if that lands on walkable ground; a leg that is too short is dropped.
    void cutPathEnd(Path& path, double distance) const;

    bool canWalk() const;
    bool canFly() const;

    /// With `force` the hero walks although its state forbids moving, but never while it jumps.
    void doWalk(int mapId, Point target, double stopDistance, Action complete, bool force = false);

    void walkToPoint(int mapId, Point point, Action complete = {}, bool guided = false);
    /// And opens its panel.
    void walkToNpc(int npcId, bool guided = false);
    /// And enters it.
    void walkToGate(int gateId, bool guided = false);
    /// And starts gathering, or tells why not.
    void walkToCollect(SceneCollectInfo& collect);
    /// To where that kind grows, and then `walkToNearestCollect`.
    void walkToCollectTemplate(int templateId, bool guided = false);
    /// Nothing happens when there is none in sight.
    void walkToNearestCollect(int templateId);
    void walkToNextPointAFK(Action complete);
    /// To where that monster lives, and starts auto-fight.
    void walkToMonsterTemplate(int templateId, bool guided = false);
    /// Claims the drop, or tells why not. It walks only to one that is out of reach.
    void walkToDrop(SceneDropInfo& drop, Action complete = {});
    /// Claims the drop if the bag has room.
    void doDrop(SceneDropInfo& drop);

    /// Whether a tap on the ground is only to warn that the next one cancels a guided walk.
    bool swallowsTap();

    // Completion actions that teleports share.
    Action openNpcPanel(int npcId);
    Action startAutoFight();

private:
    void setDoubleClickCancel(bool value);
    void walkToOtherMap(int mapId, Point target, double stopDistance, Action complete);
    void follow(Path path, Action complete);
    Action enterGate(int gateId);

    SceneModule& _module;
    bool _doubleClickCancel = false;
    int _clickCount = 0;
};

} // namespace nuvo
