// One combat event, an attack or a hit, as a view is to play it.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "data/types/BehaviorType.h"
#include "data/types/SceneObjType.h"

#include <optional>

namespace nuvo {

/// The server may name any other kind too; it takes twenty ticks.
enum class JumpType { none = 0, leap = 1, dash = 2, knockBack = 4, pull = 5, killed = 6 };

struct HpChange {
    /// Negative for damage.
    double dHp = 0;
    AttackResultType result = AttackResultType::hit;
};

struct BehaviorInfo {
    static constexpr ObjectId NOBODY = -1;

    // Whether it is the own hero, pet or partner.
    bool attackIsSelf() const;
    bool behitIsSelf() const;

    BehaviorType type = BehaviorType::attack;
    ObjectId attackId = 0;
    SceneObjType attackType = SceneObjType::none;
    std::string attackName;
    int skillTemplateId = 0;
    int skillLevel = 0;
    /// Where the skill is aimed. Without one it is aimed at the target.
    std::optional<Point> skillPoint;
    ObjectId behitId = NOBODY;
    SceneObjType behitType = SceneObjType::none;
    std::string behitName;
    std::vector<HpChange> hpChanges;
    JumpType hitBack = JumpType::none;
    Point hitBackPos;
};

} // namespace nuvo
