// Which scene objects are drawn. While the arena movie plays, only its fighters are.
#pragma once

#include "base/Geometry.h"

#include <optional>

namespace nuvo {

class SceneModule;
class SceneObjInfo;
class ScenePlayerInfo;

class RoleVisibleTester {
public:
    explicit RoleVisibleTester(SceneModule& sceneModule)
        : _module(sceneModule)
    {
    }

    bool checkPlayerShow(const ScenePlayerInfo& player) const;
    bool checkCollectShow() const { return isWorldShown(); }
    bool checkDropShow() const { return isWorldShown(); }
    bool checkMonsterShow() const { return isWorldShown(); }
    // Given the hero's position, only those near it.
    bool checkGateShow(const SceneObjInfo& gate, std::optional<Point> from = {}) const;
    bool checkNpcShow(const SceneObjInfo& npc, std::optional<Point> from = {}) const;

private:
    bool isWorldShown() const;

    SceneModule& _module;
};

} // namespace nuvo
