// What monsters and strollers do: wander, fight back, and return some time after they have fallen.
#pragma once

#include "sandbox/server/Realm.h"

namespace nuvo::sandbox {

/// One tick of an actor that has a mind.
void live(Realm& realm, Actor& actor, double milliseconds);

/// Sets the waypoints ahead and tells whoever else sees it. No waypoints stop it.
void setRoute(Actor& actor, Path route);

} // namespace nuvo::sandbox
