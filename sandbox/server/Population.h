// Fills the maps, and gives the strollers their small talk.
#pragma once

#include "sandbox/server/Realm.h"

namespace nuvo::sandbox {

/// Gives a new player its looks, and the body that its level earns it.
void embody(Player& player, const Person& person);
/// Sets its strength from its level, and heals it.
void fitToLevel(Player& player);
/// It stays on foot without a mount. Tells whoever sees it of a change.
void setRiding(Player& player, bool riding);

/// The map's monsters, collectables and strollers.
void populate(Realm& realm, Zone& zone);
/// `count` monsters and a quarter as many players, who never rest and stay within sight of the map's entry.
void addCrowd(Realm& realm, Zone& zone, int count);

/// Sends everyone the line whose turn it is.
void chatter(Realm& realm, std::size_t turn);

} // namespace nuvo::sandbox
