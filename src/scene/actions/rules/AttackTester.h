// Who may attack whom, the casting of a skill, and the hero's switch between standing by, attacking and auto-fight.
// The server decides every hit: the client refuses what it knows to be forbidden, plays the blow at once, and asks.
#pragma once

#include "base/Geometry.h"
#include "base/Object.h"
#include "data/types/MessageType.h"

#include <optional>

namespace nuvo {

class SceneModule;
class SceneMonsterInfo;
class SceneObjInfo;
class ScenePlayerInfo;
class SkillItemInfo;
enum class ClientState;
struct CompanionTraits;

enum class AttackRefusal { none, stillWalking, noHero, cannotAttack, skillsForbidden, noTarget, targetRefused };

class AttackTester final : public Object {
public:
    explicit AttackTester(SceneModule& sceneModule)
        : _module(sceneModule)
    {
    }

    bool selfCanDoAttack() const;
    bool targetCanBeAttack(const SceneObjInfo& target, bool showTip = false) const;
    // These two do not ask about safe areas.
    bool playerCanBeAttack(const ScenePlayerInfo& player, bool showTip = false) const;
    bool monsterCanBeAttack(const SceneMonsterInfo& monster, bool showTip = false) const;

    /// Casts at the point, or else at the hero or the selection as the skill has it, walking into range first.
    AttackRefusal doAttack(SkillItemInfo& skill, std::optional<Point> targetPoint = {});
    /// The own pet or partner casts at the selection, if the hero is within the skill's range of it.
    void companionDoAttack(const CompanionTraits& traits, SkillItemInfo& skill);
    void clearAttackWalking() { _attackWalking = false; }

    void startAFK();
    void stopAFK();
    void startAttack();

private:
    /// What a cast that may have to wait for a walk remembers.
    struct Cast {
        Weak<SkillItemInfo> skill;
        /// A cast goes to one or the other.
        std::optional<Point> targetPoint;
        Weak<SceneObjInfo> target;
        Point heroStart;
    };

    /// Its target has gone or died since the cast began.
    static bool isAimLost(const Cast& cast);
    Point getAim(const Cast& cast) const;
    bool isInRange(const Cast& cast) const;
    void arrive(const Cast& cast);
    void release(const Cast& cast);
    void sendAttack(MessageType code, const SceneObjInfo* target, const SkillItemInfo& skill, Point aim) const;
    void setClientState(ClientState state);

    SceneModule& _module;
    /// The hero is on its way to a cast, and no other cast starts meanwhile.
    bool _attackWalking = false;
    /// The cast that the hero walks toward, while `_attackWalking` is set.
    Cast _walkingCast;
};

} // namespace nuvo
