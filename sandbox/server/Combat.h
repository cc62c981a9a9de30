// Skills, wounds, buffs and deaths.
#pragma once

#include "sandbox/server/Realm.h"

namespace nuvo::sandbox {

bool isUnder(const Realm& realm, const Actor& actor, BuffState state);
bool canHurt(const Actor& attacker, Actor& victim);

/// `striker` is the attacker's own kind, or that of the pet or partner which strikes for it. `target` may be null.
void useSkill(Realm& realm, Actor& attacker, SceneObjType striker, int skillId, Actor* target, Point aim);

/// Ends the buffs and the fight state whose time is up.
void coolDown(Realm& realm, Actor& actor);
/// One second's healing, out of a fight.
void recover(Actor& actor);
/// A fallen hero rises at the map's entry.
void relive(Realm& realm, Hero& hero);

} // namespace nuvo::sandbox
