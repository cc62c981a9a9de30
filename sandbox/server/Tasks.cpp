/*
 * Takes a hero through its tasks and turns experience into levels. acceptTask puts a task with
 * missions into `hero.tasks` at count 0, or carries out the deed of one without. countQuarry
 * raises the counts, and submitTask moves a full one to `finishedTasks` and pays for it. An escort
 * is kept apart, in `escort` and `escortEndsAt`, and ends through submitEscort or checkEscort.
 */
#include "sandbox/server/Tasks.h"

#include "base/Text.h"
#include "sandbox/server/Population.h"
#include "sandbox/server/Replies.h"

namespace nuvo::sandbox {

using enum MessageType;

namespace {

constexpr int EXPERIENCE_PER_LEVEL = 100;
constexpr int MAX_LEVEL = 200;
constexpr double ESCORT_TIME = 5 * 60'000;

/// Every task here has one step.
void sendTask(Hero& hero, int taskId)
{
    // Reads the state from the hero, so callers change `tasks` first: an id that is not held goes
    // out as handed in, with count 0.
    const auto held = hero.tasks.find(taskId);
    const bool handedIn = held == hero.tasks.end();
    hero.send(Reply(TASK_UPDATE).int16(1).int32(taskId).flag(handedIn).int8(0).int16(handedIn ? 0 : held->second));
}

void say(const Realm& realm, Hero& hero, const std::string& key, std::string_view value = {})
{
    hero.send(systemLine(realm.rules.text(key, value)));
}

void setEscort(const Realm& realm, Hero& hero, int taskId)
{
    // Id 0 ends the run. The end time is written even then, but counts only while `escort` is not
    // 0.
    hero.escort = taskId;
    hero.escortEndsAt = realm.now + ESCORT_TIME;
    hero.send(Reply(ESCORT_UPDATE).flag(taskId == 0).number(hero.escortEndsAt));
}

void doDeed(Realm& realm, Hero& hero, int taskId, const TaskRule& deed)
{
    constexpr int LADDER = 1;
    Person& person = hero.person;
    // A second deed neither replaces a running escort nor extends its time.
    if (deed.escortTo != 0 && hero.escort == 0)
        setEscort(realm, hero, taskId);
    if (deed.arenaRank != 0) {
        // The rule settles the bout beforehand: a win sends 0 and 50 honour, a loss 1 and 5.
        const int honour = deed.arenaWin ? 50 : 5;
        hero.send(Reply(ARENA_FIGHT)
                      .int8(LADDER)
                      .int8(deed.arenaWin ? 0 : 1)
                      .int32(deed.arenaRank)
                      .int32(deed.experience)
                      .int32(honour));
        gainExperience(hero, deed.experience);
    }
    if (!deed.spouse.empty()) {
        person.spouse = deed.spouse;
        hero.zone->tell(hero.id, Reply(PLAYER_MARRY_UPDATE).number(hero.id).marriage(person));
    }
    if (!deed.oathName.empty()) {
        person.oathPlace = 3;
        person.oathName = deed.oathName;
        hero.zone->tell(hero.id, Reply(PLAYER_JIEYI_UPDATE).number(hero.id).oath(person));
    }
    if (!deed.look.empty()) {
        for (const auto& [slot, value] : deed.look)
            person.look[slot] = value;
        hero.zone->tell(hero.id, Reply(PLAYER_STYLE_UPDATE).number(hero.id).look(person).int8(hero.speed));
    }
    if (deed.notice)
        realm.tellAll(announcement(*deed.notice, hero));
}

} // namespace

void acceptTask(Realm& realm, Hero& hero, int taskId)
{
    const auto rule = realm.rules.tasks.find(taskId);
    if (rule == realm.rules.tasks.end())
        return;
    const TaskTemplateList& table = realm.rules.tables.taskTemplateList;
    const TaskTemplateInfo& row = *table.getTemplate(taskId);
    // Null for a task without a predecessor, which is then not locked.
    const TaskTemplateInfo* before = table.getTemplate(row.preTaskId);
    if (hero.finishedTasks.contains(taskId))
        return say(realm, hero, "taskFinished", row.name);
    if (before && !hero.finishedTasks.contains(before->taskId))
        return say(realm, hero, "taskLocked", before->name);

    // A task without missions is not recorded, so its deed can be done again. For the others
    // emplace leaves a held count alone, and accepting twice costs no progress.
    if (row.missions.empty())
        doDeed(realm, hero, taskId, rule->second);
    else if (hero.tasks.emplace(taskId, 0).second)
        sendTask(hero, taskId);
    if (!rule->second.hint.empty())
        hero.send(systemLine(rule->second.hint));
}

void submitTask(Realm& realm, Hero& hero, int taskId)
{
    const TaskTemplateInfo* row = realm.rules.tables.taskTemplateList.getTemplate(taskId);
    if (!row)
        return;
    const auto held = hero.tasks.find(taskId);
    // `front` is reached only for a held task, and acceptTask holds none without missions.
    if (held == hero.tasks.end() || held->second < row->missions.front().needCount)
        return say(realm, hero, hero.finishedTasks.contains(taskId) ? "taskFinished" : "taskUnready", row->name);

    // Erased before sendTask, which takes the missing entry to mean handed in.
    hero.tasks.erase(held);
    hero.finishedTasks.insert(taskId);
    sendTask(hero, taskId);
    say(realm, hero, "taskFinished", row->name);
    gainExperience(hero, realm.rules.tasks.at(taskId).experience);
}

void countQuarry(Realm& realm, Hero& hero, int row)
{
    for (auto& [taskId, count] : hero.tasks) {
        const TaskTemplateInfo& task = *realm.rules.tables.taskTemplateList.getTemplate(taskId);
        const TaskMissionInfo& step = task.missions.front();
        // Stopping at the needed count makes the ready line go out once: with 3 needed, the third
        // one sends it and a fourth is skipped.
        if (realm.rules.tasks.at(taskId).quarry != row || count >= step.needCount)
            continue;
        ++count;
        sendTask(hero, taskId);
        const NpcTemplateInfo* npc = realm.rules.tables.npcTemplateList.getNpc(step.finishNpc);
        if (npc && count == step.needCount)
            say(realm, hero, "taskReady", concat("{3$2$0$", npc->name, '$', npc->templateId, '}'));
    }
}

void gainExperience(Hero& hero, int experience)
{
    hero.experience += experience;
    // Several levels can be gained at once: level 10 with 80 points gains 250, makes 330, and
    // becomes level 13 with 30 left. At the highest level the remainder still wraps, and the full
    // hundreds are dropped.
    const int level = std::min(MAX_LEVEL, hero.person.level + hero.experience / EXPERIENCE_PER_LEVEL);
    hero.experience %= EXPERIENCE_PER_LEVEL;
    if (level == hero.person.level)
        return;
    hero.person.level = level;
    const bool isFallen = !hero.isAlive();
    fitToLevel(hero);
    // Only a relive raises the fallen.
    if (isFallen)
        hero.hp = 0;
    hero.zone->tell(hero.id, Reply(PLAYER_LEVEL_UP).number(hero.id).int16(level).int32(hero.totalHp).int32(hero.hp));
}

void submitEscort(Realm& realm, Hero& hero)
{
    if (hero.escort == 0)
        return say(realm, hero, "noEscort");
    // Looked up while `escort` still holds the id, since setEscort clears it below.
    const TaskRule& deed = realm.rules.tasks.at(hero.escort);
    const NpcTemplateInfo* npc = realm.rules.tables.npcTemplateList.getNpc(deed.escortTo);
    // Standing on the NPC's map is enough. Elsewhere the hero gets the hint and the run goes on.
    if (!npc || npc->mapId != hero.zone->mapId())
        return hero.send(systemLine(deed.hint));
    setEscort(realm, hero, 0);
    realm.tellAll(announcement({.text = realm.rules.texts.at("escortDone")}, hero));
    gainExperience(hero, deed.experience);
}

void checkEscort(Realm& realm, Hero& hero)
{
    if (hero.escort != 0 && realm.now >= hero.escortEndsAt) {
        setEscort(realm, hero, 0);
        say(realm, hero, "escortLate");
    }
}

void sendArenaRanking(const Realm& realm, Hero& hero)
{
    // Sorts a copy, so the rules keep their order. Strollers of equal level stay as the rules list
    // them.
    std::vector<Person> ladder = realm.rules.strollers;
    std::ranges::stable_sort(ladder, std::greater(), &Person::level);
    Reply reply(ARENA_RANK);
    reply.int8(ladder.size());
    int rank = 0;
    for (Person& person : ladder) {
        ++rank;
        person.riding = false;
        // No player on a map has so low an id.
        reply.int32(rank).number(rank).figure(person);
    }
    hero.send(reply);
}

} // namespace nuvo::sandbox
