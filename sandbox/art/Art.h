// Every picture of the world, as jobs for the builder.
#pragma once

#include "sandbox/pack/Output.h"

namespace nuvo::sandbox {

/// The splashes and the full-screen backgrounds.
void addBackdrops(Jobs& jobs);
/// The UI sheet, the loose UI pictures and the chat faces.
void addInterface(Jobs& jobs);
/// The fonts, and the pictures of the skill and title tables.
void addLettering(Jobs& jobs);
/// The tiles and the data file of each map of content/maps/.
void addMaps(Jobs& jobs);
/// The sheets of players, monsters, NPCs, pets and collectables.
void addFigures(Jobs& jobs);
void addEffects(Jobs& jobs);

} // namespace nuvo::sandbox
