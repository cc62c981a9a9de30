// What each hero's client is told of: the 3 by 3 broadcast cells around it.
#pragma once

#include "sandbox/server/Zone.h"

namespace nuvo::sandbox {

/// The client has loaded the map. Announces the hero itself, and then its surroundings.
void appear(Hero& hero);
/// Takes an actor out of everyone's sight. A hero sees nothing from then until it appears again.
void vanish(Actor& actor);

/// Announces what has come into range, the nearest first, and takes back what has left it.
void lookAround(Hero& hero);
/// For a monster that the client has dropped by itself while we took it to be in range.
void announceAgain(Hero& hero, ObjectId monsterId);

} // namespace nuvo::sandbox
