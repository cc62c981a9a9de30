// The kinds of combat event, and what a hit comes to.
#pragma once

namespace nuvo {

enum class BehaviorType { attack = 1, behit, prepare, updateBlood, cancelPrepare };

enum class AttackResultType {
    hit = 1,
    miss = 2,
    block = 3,
    powerHit = 4,
    reduce = 5,
    addBlood = 6,
    dead = 8,
    hitDown = 9,
    subblood = 10,
    addSpeed = 11,
    nobeAttack = 12,
};

} // namespace nuvo
