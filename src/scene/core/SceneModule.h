// The world. Its records, views, behaviours and rules all meet here, and nowhere else.
#pragma once

#include "core/ModuleManager.h"
#include "scene/actions/behaviors/ShakeBehavior.h"
#include "scene/actions/rules/AttackTester.h"
#include "scene/actions/rules/ClearPathTester.h"
#include "scene/actions/rules/CopyTester.h"
#include "scene/actions/rules/FlyTester.h"
#include "scene/actions/rules/JumpTester.h"
#include "scene/actions/rules/PickupTester.h"
#include "scene/actions/rules/RoleVisibleTester.h"
#include "scene/actions/rules/WalkTester.h"
#include "scene/core/ControllerList.h"
#include "scene/core/SceneController.h"
#include "scene/core/SceneHud.h"
#include "scene/core/SceneMessageSender.h"
#include "scene/objects/records/SceneInfo.h"

namespace nuvo {

class ArenaFightBehavior;
class FireworkBehavior;
class FlowerBehavior;
struct MapTemplateInfo;

/// It is added without data after a sign-in, and with a `MapEntry` when the server has moved the player to a map.
class SceneModule final : public BaseModule, public SceneServices {
public:
    static constexpr ModuleType TYPE = ModuleType::scene;

    struct MapEntry {
        const MapTemplateInfo* map;
    };

    using HudFactory = std::function<Owned<SceneHud>(SceneModule&)>;

    /// The main screen is made last in `setup`. Without a factory there is none.
    explicit SceneModule(HudFactory makeHud = {});
    ~SceneModule() override;

    ModuleType getModuleType() const override { return TYPE; }
    void setup(const std::any& data) override;
    void configure(const std::any& data) override;

    bool playerCanBeAttack(const ScenePlayerInfo& player) override { return attackTester->playerCanBeAttack(player); }
    bool monsterCanBeAttack(const SceneMonsterInfo& monster) override
    {
        return attackTester->monsterCanBeAttack(monster);
    }
    bool targetCanBeAttack(const SceneAttackableInfo& target) override
    {
        return attackTester->targetCanBeAttack(target);
    }
    bool canPickup(const SceneDropInfo& drop) override { return pickupTester->canPickup(drop); }
    bool checkPlayerShow(const ScenePlayerInfo& player) override { return roleVisibleTester->checkPlayerShow(player); }
    bool isPlayerDrawn(ObjectId id) override;
    void cutPathEnd(Path& path, double distance) override { walkTester->cutPathEnd(path, distance); }
    void changeTargetInfo() override { controllerList->sceneController->changeTargetInfo(); }
    void sendWalkStep(Point position, int index) override { message->sendWalkStep(position, index); }
    void sendRiderUpDown(bool ride) override { message->sendRiderUpDown(ride); }

    Owned<SceneInfo> sceneInfo;
    Owned<ControllerList> controllerList;
    Owned<SceneMessageSender> message;
    Owned<WalkTester> walkTester;
    Owned<AttackTester> attackTester;
    std::unique_ptr<CopyTester> copyTester;
    std::unique_ptr<ClearPathTester> clearPathTester;
    std::unique_ptr<PickupTester> pickupTester;
    std::unique_ptr<FlyTester> flyTester;
    std::unique_ptr<RoleVisibleTester> roleVisibleTester;
    std::unique_ptr<JumpTester> jumpTester;
    ShakeBehavior shakeBehavior;
    // The shows are made on first use.
    Owned<ArenaFightBehavior> arenaFightBehavior;
    Owned<FireworkBehavior> fireworkBehavior;
    Owned<FlowerBehavior> flowerBehavior;
    /// May be null.
    Owned<SceneHud> hud;

private:
    void onDispose() override;
    void clearAllDataHandler();
    /// Moves on to a map, or to none, and clears what was on the last: the views first, then their records.
    void leaveMap(const MapTemplateInfo* next);

    HudFactory _makeHud;
};

} // namespace nuvo
