// Drops, and things that are gathered.
#pragma once

#include "sandbox/server/Realm.h"

namespace nuvo::sandbox {

void scatterDrops(Realm& realm, const Hero& owner, Point around, const std::vector<int>& goods);
void pickUp(Realm& realm, Hero& hero, ObjectId dropId);

void startGathering(Hero& hero, ObjectId collectableId);
void stopGathering(Hero& hero);
void finishGathering(Realm& realm, Hero& hero);

/// Frees and then removes old drops, and lets collectables grow back.
void ageLoot(Realm& realm, Zone& zone);

} // namespace nuvo::sandbox
