// A hero with a few skills on the field, and what there is to fight.
#pragma once

#include "scene/SceneFixture.h"
#include "scene/objects/views/SceneAttackableRole.h"
#include "scene/objects/views/SceneBloodView.h"

namespace nuvo {

class CombatFixture : public SceneFixture {
protected:
    static constexpr auto PLAYER = SceneObjType::player;
    static constexpr auto MONSTER = SceneObjType::monster;

    static constexpr int WOLF = 30;
    /// The kind that requests name for it.
    static constexpr int WOLF_KIND = 12;
    static constexpr int COMPANION = 40;
    static constexpr int COIN = 50;
    static constexpr int HERB = 60;
    static constexpr int FEAR = 70;

    // Skills. All of the first's steps come one tick after the event; the second's are spread out.
    static constexpr int STRIKE = 1;
    static constexpr int THUNDER = 2;
    static constexpr int BITE = 3;
    // The second's effects.
    static constexpr int BOLT = 21;
    static constexpr int SPARK = 22;

    CombatFixture();

    /// Adds it, and runs frames until it has a view.
    SceneAttackableRole& showMonster(wire::Monster monster);
    static SkillItemInfo& skill(int id) { return *globalData.skillList->getSkill(id); }
    static AttackTester& rules() { return *scene().attackTester; }

    static int countEffects(int id);
    /// The numbers on the effects layer, oldest first.
    static std::vector<std::string> numbers();
    static Wire attackRequest(int target, int kind, int skillId, Point aim);
};

} // namespace nuvo
