/*
 * Takes the server's combat messages and applies them to the scene's records and views. Each
 * handler reads its fields in message order and then looks the role up by kind and id, so a role
 * that is gone changes nothing. An attack takes the longest path: the whole message is read into
 * one behaviour and a list of hits, each hit goes to its target's record and view, and only then
 * does the attacker get its state and play its side.
 */
#include "scene/core/TargetUpdateMessageHandler.h"

#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/SelfScenePlayer.h"

namespace nuvo {

struct TargetUpdateMessageHandler::HitEntry {
    struct Change {
        // The braces evaluate from left to right, which keeps the reads in message order: the
        // number first, then the short. The arguments of a function call would not promise that.
        static Change read(MessageIn& in) { return {in.readNumber(), static_cast<AttackResultType>(in.readShort())}; }

        /// Afterwards.
        double hp;
        AttackResultType result;
    };

    static HitEntry read(MessageIn& in)
    {
        HitEntry hit{.id = in.readId(), .kind = readKind(in), .changes = readList<Change>(in, in.readShort())};
        // A point follows only when the jump kind is above 0. Reading it regardless would shift
        // the server state and every later hit.
        if (const int jumpKind = in.readByte(); jumpKind > 0) {
            hit.hitBack = static_cast<JumpType>(jumpKind);
            hit.hitBackPos = readPoint(in);
        }
        hit.serverState = in.readUInt();
        return hit;
    }

    ObjectId id = 0;
    SceneObjType kind = SceneObjType::none;
    std::vector<Change> changes;
    JumpType hitBack = JumpType::none;
    Point hitBackPos;
    std::uint32_t serverState = 0;
};

TargetUpdateMessageHandler::TargetUpdateMessageHandler(SceneModule& sceneModule)
    : SceneMessageHandler(sceneModule)
{
    using Self = TargetUpdateMessageHandler;
    listen<&Self::attacked>(MessageType::TARGET_ATTACK);
    listen<&Self::chanted>(MessageType::TARGET_ATTACKED_WAITING);
    listen<&Self::bloodUpdated>(MessageType::TARGET_UPDATE_BLOOD);
    listen<&Self::stateUpdated>(MessageType::TARGET_STATE_UPDATE);
    listen<&Self::buffsUpdated>(MessageType::TARGET_BUFF_UPDATE);
}

void TargetUpdateMessageHandler::attacked(MessageIn& in)
{
    BehaviorInfo attack;
    attack.attackType = readKind(in);
    attack.attackId = in.readId();
    attack.skillTemplateId = in.readInt();
    attack.skillLevel = in.readByte();
    // A -1 in either coordinate means that there is no point, and `skillPoint` stays as it was.
    if (const Point point = readWidePoint(in); point.x != -1 && point.y != -1)
        attack.skillPoint = point;
    const std::uint32_t attackerState = in.readUInt();
    const auto hits = readList<HitEntry>(in, in.readInt());
    // The check waits until everything is read, so a broken message is dropped whole, before any
    // record has changed.
    if (!in.ok() || !_sceneInfo.getSelfPlayer())
        return;

    // Without its skill nothing is played, but states and hit points still count.
    if (!tables().skillTemplateList.getSkillTemplate(attack.skillTemplateId))
        logMissingRow(in, "skill", attack.skillTemplateId);
    if (const SceneAttackableInfo* attacker = findRole(in, attack.attackType, attack.attackId))
        attack.attackName = attacker->getName();

    bool hitsItself = false;
    for (const HitEntry& hit : hits) {
        applyHit(attack, hit);
        hitsItself = hitsItself || (hit.kind == attack.attackType && hit.id == attack.attackId);
    }

    // Looked up again, since a hit may have killed the attacker itself and taken its record off
    // the list.
    SceneAttackableInfo* const attacker = findRole(in, attack.attackType, attack.attackId);
    if (!attacker)
        return;
    // Set after the hits, so for an attacker that also hit itself this state is the one that
    // stands.
    attacker->setServerState(attackerState);
    // The own side played its attack when it asked for it.
    SceneAttackableRole* const view = _module.controllerList->getAttackableRole(attack.attackType, attack.attackId);
    // An attacker among its own targets was already given the hit to show, and is not given the
    // attack on top.
    if (view && !attack.attackIsSelf() && !hitsItself)
        view->doBehavior(attack);
}

void TargetUpdateMessageHandler::applyHit(const BehaviorInfo& attack, const HitEntry& hit)
{
    // A target without a record is skipped alone; the other hits still count.
    SceneAttackableInfo* const target = _sceneInfo.getAttackableRoleInfo(hit.kind, hit.id);
    if (!target)
        return;

    BehaviorInfo behit = attack;
    behit.type = BehaviorType::behit;
    behit.behitId = hit.id;
    behit.behitType = hit.kind;
    behit.behitName = target->getName();
    behit.hitBack = hit.hitBack;
    behit.hitBackPos = hit.hitBackPos;
    double hp = target->getCurrentHp();
    // The message carries the hit points left after each change, while the view is given
    // differences. From 100, the values 80 and 50 become -20 and -30, and `hp` ends at 50 for the
    // record.
    for (const HitEntry::Change& change : hit.changes)
        behit.hpChanges.push_back({change.hp - std::exchange(hp, change.hp), change.result});

    if (target == _sceneInfo.getSelfPlayer() && hit.hitBack != JumpType::none)
        target->walkStop();
    target->setServerState(hit.serverState);
    if (SceneAttackableRole* const view = _module.controllerList->getAttackableRole(hit.kind, hit.id))
        view->doBehavior(behit);
    _sceneInfo.clearSelectObjWhenDead(*target);
    // Write the HP last: the view must hear of the death before the record leaves its list.
    if (!hit.changes.empty())
        target->setCurrentHp(hp);
}

void TargetUpdateMessageHandler::chanted(MessageIn& in)
{
    const SceneObjType kind = readKind(in);
    const ObjectId id = in.readId();
    const std::uint32_t serverState = in.readUInt();
    in.readInt();  // The bar is the same for every skill,
    in.readByte(); // at every level.
    const int time = in.readInt();
    SceneAttackableInfo* const role = findRole(in, kind, id);
    if (!role)
        return;

    role->setServerState(serverState);
    if (SelfScenePlayer* const hero = _module.controllerList->playerController->selfPlayer.get())
        hero->doRoleReady(time);
}

void TargetUpdateMessageHandler::bloodUpdated(MessageIn& in)
{
    const SceneObjType kind = readKind(in);
    const ObjectId id = in.readId();
    in.readBoolean(); // Whether to play the change, for which there is no behaviour.
    // The new total, not a difference, so it overwrites what the record held.
    const double hp = in.readNumber();
    if (SceneAttackableInfo* const role = findRole(in, kind, id))
        role->setCurrentHp(hp);
}

void TargetUpdateMessageHandler::stateUpdated(MessageIn& in)
{
    const SceneObjType kind = readKind(in);
    const ObjectId id = in.readId();
    const std::uint32_t serverState = in.readUInt();
    if (SceneAttackableInfo* const role = findRole(in, kind, id))
        role->setServerState(serverState);
}

void TargetUpdateMessageHandler::buffsUpdated(MessageIn& in)
{
    const SceneObjType kind = readKind(in);
    const ObjectId id = in.readId();
    std::vector<int> buffs = readBuffs(in);
    if (SceneAttackableInfo* const role = findRole(in, kind, id))
        role->buffInfo.setBuffs(std::move(buffs));
}

} // namespace nuvo
