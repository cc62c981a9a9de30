// Tasks and levels, and the deeds that NPCs offer in the guise of tasks: escorts, arena bouts and celebrations.
#pragma once

#include "sandbox/server/Realm.h"

namespace nuvo::sandbox {

void acceptTask(Realm& realm, Hero& hero, int taskId);
void submitTask(Realm& realm, Hero& hero, int taskId);
/// The hero has slain or gathered one of this row.
void countQuarry(Realm& realm, Hero& hero, int row);
void gainExperience(Hero& hero, int experience);

void submitEscort(Realm& realm, Hero& hero);
/// Ends a run that is overdue.
void checkEscort(Realm& realm, Hero& hero);

/// The strollers, from the highest level down.
void sendArenaRanking(const Realm& realm, Hero& hero);

} // namespace nuvo::sandbox
