/*
 * Sets up the rows that the combat tests share and reads back what a fight leaves on the effects
 * layer. The constructor only fills `package` and `heroSkills`, so a test can still add to or
 * replace them until it signs in.
 */
#include "scene/combat/CombatFixture.h"

#include "scene/objects/figures/SceneEffect.h"
#include "ui/ContainerManager.h"

namespace nuvo {

CombatFixture::CombatFixture()
{
    package.monster({.id = WOLF, .hitPosY = -30, .serverMonsterType = WOLF_KIND})
        .pet({.id = COMPANION})
        .partner({.id = COMPANION})
        .goods({.id = COIN})
        .collect({.id = HERB, .mapId = FIELD, .canAFK = false})
        .buff({.id = FEAR, .states = "1,6"})
        .effect({.id = BOLT, .time = 5000})
        .effect({.id = SPARK, .time = 5000})
        .skill({.id = STRIKE, .isDefault = true})
        .skill({.id = BITE, .distance = 300, .isDefault = true})
        .skill({.id = THUNDER,
                .coolDownTimes = "300",
                .attackEffect = BOLT,
                .behitEffect = SPARK,
                .isShake = true,
                .hitEffectDelay = 6,
                .behitEffectDelay = 2,
                .behitActionDelay = 0,
                .bloodDelay = 4,
                .shakeDelay = 3,
                .hitBackDelay = 5});
    // A test that sets `heroSkills` itself replaces this list, so it has to name STRIKE again if
    // it needs it.
    heroSkills = {STRIKE};
}

SceneAttackableRole& CombatFixture::showMonster(wire::Monster monster)
{
    // Whatever row the caller gave is overwritten; id, place and the rest are kept.
    monster.row = WOLF;
    addMonster(monster);
    client->runUntil([&] { return viewOf(MONSTER, monster.id) != nullptr; });
    return *viewOf(MONSTER, monster.id);
}

int CombatFixture::countEffects(int id)
{
    const auto children = globalManager.containerManager->effectContainer.getChildren();
    return static_cast<int>(std::ranges::count_if(children, [id](const Node* child) {
        // The layer also holds numbers and skill names, for which the cast yields null.
        const auto* effect = dynamic_cast<const SceneEffect*>(child);
        return effect && effect->getInfo().id == id;
    }));
}

std::vector<std::string> CombatFixture::numbers()
{
    std::vector<std::string> texts;
    for (const Node* child : globalManager.containerManager->effectContainer.getChildren()) {
        if (const auto* number = dynamic_cast<const SceneBloodView*>(child))
            texts.push_back(number->getText());
    }
    return texts;
}

Wire CombatFixture::attackRequest(int target, int kind, int skillId, Point aim)
{
    // Requests are compared as bytes, so the order and width of these fields must match what the
    // client writes.
    return Wire().number(target).i8(kind).i32(skillId).widePoint(aim);
}

} // namespace nuvo
