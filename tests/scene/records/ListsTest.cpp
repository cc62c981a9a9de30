/*
 * Checks the lists of monsters, players, NPCs, pets, herbs and drops in a scene, and how their
 * records become views. Replies fill the lists at once, while views follow at a fixed pace per
 * kind, so most tests run a number of frames that fits that pace. Records leave by reply, by
 * death, by replacement or by lying too far from the hero, and the current target must be dropped
 * along with its record. The rest covers name colours, hit points and the choice of a target.
 */
#include "data/types/ColorType.h"
#include "scene/SceneFixture.h"
#include "scene/objects/views/SceneMonster.h"
#include "scene/objects/views/SceneNpc.h"
#include "scene/objects/views/ScenePlayer.h"
#include "support/Probe.h"

namespace nuvo {

namespace {

using namespace GlobalEventType;
using testing::ElementsAre;
using testing::IsEmpty;

struct ListsTest : SceneFixture {
    ListsTest() { package.monster({.id = 1}).collect({.id = 1}).goods({.id = 1}).pet({.id = 1}).partner({.id = 1}); }

    /// The frames between one announcement and the next, over so many frames.
    template <class Data>
    std::vector<int> gapsOf(EventDispatcher& list, EventType<Data> event, int frameCount)
    {
        // The first announcement only sets the starting point, so three of them give two gaps: at
        // frames 4, 9 and 14 the result is 5, 5.
        std::vector<int> gaps;
        std::optional<int> last;
        int frame = 0;
        const Probe probe(list, event, [&] {
            if (const auto before = std::exchange(last, frame))
                gaps.push_back(frame - *before);
        });
        for (; frame < frameCount; ++frame)
            frames();
        return gaps;
    }

    // Leaves out the hero and keeps the order of the views, which the tests read as the order in
    // which players were shown.
    static std::vector<ObjectId> shownPlayers()
    {
        std::vector<ObjectId> ids;
        for (const auto& view : scene().controllerList->playerController->views()) {
            if (view->getObjId() != HERO)
                ids.push_back(view->getObjId());
        }
        return ids;
    }

    static std::size_t monsterViews() { return scene().controllerList->monsterController->views().size(); }
    static SceneMonsterInfo* monster(int id) { return info().sceneMonsterList.getMonster(id); }
    static ScenePlayerInfo* player(int id) { return info().scenePlayerList.getPlayer(id); }
};

TEST_F(ListsTest, EachKindGetsItsViewsAtItsOwnPace)
{
    enterWorld();
    const auto three = [](auto add) {
        for (const int id : {11, 12, 13})
            add(id);
    };

    three([&](int id) { addMonster({.id = id, .row = 1}); });
    EXPECT_THAT(gapsOf(info().sceneMonsterList, sceneInfo_addMonster, 20), ElementsAre(5, 5));
    three([&](int id) { addCollect(id, 1, {500, 600}); });
    EXPECT_THAT(gapsOf(info().sceneCollectList, sceneInfo_addCollect, 20), ElementsAre(2, 2));
    // These players also serve as owners for the pets below, which would not be shown without
    // them.
    three([&](int id) { addUser({.id = id}); });
    EXPECT_THAT(gapsOf(info().scenePlayerList, sceneInfo_addPlayer, 70), ElementsAre(20, 20));
    three([&](int id) { reply(12021, Wire().number(id).i16(1)); });
    EXPECT_THAT(gapsOf(info().scenePetList, sceneInfo_addPet, 30), ElementsAre(7, 7));

    const Probe drops(info().sceneDropList, sceneInfo_addDrop);
    three([&](int id) { addDrop(id, 1, {500, 600}); });
    // Drop 11 is already listed, so this one is not announced, though its place differs.
    addDrop(11, 1, {600, 600});
    EXPECT_EQ(drops.calls, 3);
}

TEST_F(ListsTest, NpcsWaitForTheHero)
{
    package.npc({.id = 1, .mapId = TOWN}).npc({.id = 2, .mapId = TOWN}).npc({.id = 3, .mapId = TOWN});
    package.npc({.id = 4, .figure = {.picPath = "0"}, .mapId = TOWN}).npc({.id = 5, .mapId = FIELD});
    signIn();
    // Names the map but brings no hero yet. NPCs 1 to 3 get records; 4 is left out for its picPath
    // "0" and 5 for its other map.
    reply(12001, Wire().i32(TOWN).widePoint({}));
    frames(40);
    EXPECT_EQ(info().sceneNpcList.records().size(), 3u);
    EXPECT_THAT(scene().controllerList->npcController->views(), IsEmpty());

    addUser({.id = HERO});
    EXPECT_THAT(gapsOf(info().sceneNpcList, sceneInfo_addNpc, 20), ElementsAre(2, 2));
}

TEST_F(ListsTest, OtherPlayersAreShownUpToTheMapsCap)
{
    addMap({.id = 2100});
    addMap({.id = 2299});
    signIn();
    const struct {
        int mapId;
        int copyId;
        std::size_t cap;
    } cases[] = {{2100, -1, 8}, {FIELD, 30301, 15}, {2299, -1, 8}, {TOWN, -1, 10}};
    for (const auto& each : cases) {
        enterMap(each.mapId, {}, each.copyId);
        // 18 players, and time for 17 of them at one per 20 frames, so it is the cap and not the
        // clock that stops each count, even at 15.
        for (int id = 100; id < 118; ++id)
            addUser({.id = id});
        frames(17 * 20);
        EXPECT_EQ(shownPlayers().size(), each.cap) << each.mapId;
    }

    // Only one that was shown frees a place.
    reply(12004, Wire().i16(1).number(110));
    frames(20);
    // Players 100 to 109 fill the ten places. Number 110 was still waiting, so its removal frees
    // none.
    EXPECT_EQ(shownPlayers().back(), 109);
    reply(12004, Wire().i16(1).number(100));
    frames(40);
    // Player 100 was shown, so its place goes to the next in line, 111, as 110 is gone.
    EXPECT_EQ(shownPlayers().back(), 111);
    EXPECT_EQ(shownPlayers().size(), 10u);
}

TEST_F(ListsTest, TheOwnServerComesFirstThenTheLatestAndTheHiddenWait)
{
    package.buff({.id = 5, .states = "5"});
    enterWorld();
    addUser({.id = 11, .buffs = {5}});
    addUser({.id = 12, .figure = {.server = 2}});
    addUser({.id = 13, .figure = {.server = 2}});
    addUser({.id = 14});
    addUser({.id = 15});
    frames(120);
    // Players 14 and 15 share the hero's server and come in order of arrival. Those of server 2
    // follow with the latest first, 13 before 12. Player 11 is hidden by its buff and takes no
    // turn until that ends.
    EXPECT_THAT(shownPlayers(), ElementsAre(14, 15, 13, 12));

    setBuffs(SceneObjType::player, 11, {});
    frames(20);
    EXPECT_EQ(shownPlayers().back(), 11);
}

TEST_F(ListsTest, AnotherPlayersNameIsRedByTheRuleOfThePlace)
{
    const struct {
        int copyId;
        int ownGuild;
        wire::User other;
        // Outside dungeons a pkMode of 1 turns the name red unless both share a guild. In 30701 a
        // different guild decides and pkMode does not count; in 18001 it is the camp. In 91012
        // even a member of the own guild is red.
        bool red;
    } cases[] = {
        {-1, 0, {.figure = {.guild = 5}}, false},
        {-1, 0, {.figure = {.pkMode = 1}}, true},
        {-1, 7, {.figure = {.guild = 5, .pkMode = 1}}, true},
        {-1, 5, {.figure = {.guild = 5, .pkMode = 1}}, false},
        {30701, 7, {.figure = {.guild = 5}}, true},
        {30701, 0, {.figure = {.pkMode = 1}}, false},
        {18001, 0, {.camp = 2}, true},
        {18001, 0, {.figure = {.pkMode = 1}}, false},
        {91012, 5, {.figure = {.guild = 5}}, true},
    };
    signIn();
    // Taken by value, since the id is filled in below and the table is const.
    for (auto each : cases) {
        enterMap(FIELD, {.figure = {.guild = each.ownGuild}}, each.copyId);
        each.other.id = 8;
        addUser(each.other);
        EXPECT_EQ(player(8)->getNameColor(), each.red ? ColorType::COLORRED : ColorType::COLORWHITE) << each.copyId;
    }

    // The hero's own name follows another rule: yellow by default and red with a pkMode of 1.
    EXPECT_EQ(hero().getNameColor(), ColorType::COLORYELLOW);
    enterMap(FIELD, {.figure = {.pkMode = 1}});
    EXPECT_EQ(hero().getNameColor(), ColorType::COLORRED);
}

TEST_F(ListsTest, TheHerosHitPointsAreThoseOfThePlayerAndStayInBounds)
{
    enterWorld(TOWN, {.hp = 80});
    const Probe changes(hero(), sceneInfo_hpUpdate);
    const SelfPlayerInfo& own = *globalData.selfPlayerInfo;

    // The same value again is not announced.
    hero().setCurrentHp(80);
    // Lowering the total to 50 pulls the current value down from 80 with it. This and the drop to
    // 0 below are the two announcements.
    hero().setTotalHp(50);
    EXPECT_EQ(own.currentHP, 50);
    hero().setCurrentHp(-5);
    EXPECT_EQ(own.currentHP, 0);
    EXPECT_EQ(changes.calls, 2);

    reply(MessageType::PLAYER_PROPERTY_UPDATE, Wire().i32(50).i32(70));
    EXPECT_EQ(hero().getCurrentHp(), 50);
    EXPECT_EQ(changes.calls, 4);
}

TEST_F(ListsTest, ACorpseLiesForASecondWhileItsIdIsFree)
{
    enterWorld();
    addMonster({.id = 5, .row = 1});
    // Arrives already dead, so it must never get a view, even with a path to walk.
    addMonster({.id = 6, .row = 1, .hp = 0, .path = {{600, 600}}});
    frames(10);
    EXPECT_EQ(monsterViews(), 1u);
    info().setCurrentSelectObjInfo(monster(5));

    monster(5)->setCurrentHp(0);
    EXPECT_EQ(monster(5), nullptr);
    EXPECT_EQ(info().getCurrentSelectObjInfo(), nullptr);
    // The id can be used again at once: the corpse keeps its view but is no longer found under 5.
    addMonster({.id = 5, .row = 1});
    // One second is 60 frames. At 59 the corpse and the new monster are both in view; the next
    // frame removes the corpse.
    frames(59);
    EXPECT_EQ(monsterViews(), 2u);
    frames();
    EXPECT_EQ(monsterViews(), 1u);
    EXPECT_EQ(&viewOf(SceneObjType::monster, 5)->getObjInfo(), monster(5));
}

TEST_F(ListsTest, AMonsterIdOfZeroOrBelowFromTheServerIsSkippedWithALine)
{
    enterWorld();
    addMonster({.id = 5, .row = 1});
    frames(5);
    monster(5)->setCurrentHp(0);

    // The corpse lies under -5, which the server cannot reach.
    Wire monsters = Wire().i32(3);
    // The bad entries stand before the good one, so they must still be read in full for monster 7
    // to be parsed correctly.
    for (const int id : {0, -5, 7})
        monsters.add(wire::Monster{.id = id, .row = 1}.write());
    reply(MessageType::MAP_MONSTER_INFO_UPDATE, monsters);
    // A move for -5 must not reach the corpse. These two lines and the two from the list make the
    // four that are logged.
    for (const int id : {0, -5})
        reply(MessageType::MAP_MONSTER_MOVE, Wire().i32(id).point({600, 500}).i8(40).i16(0));
    EXPECT_THAT(info().sceneMonsterList.records(), ElementsAre(testing::Key(7)));
    EXPECT_THAT(sent(MessageType::MAP_MONSTER_MOVE), IsEmpty());
    EXPECT_EQ(log.count("not a monster's id"), 4);

    frames(5);
    EXPECT_EQ(monsterViews(), 2u);
    // Completes the 60 frames since the death, 5 + 55, so the corpse goes on time and monster 7
    // remains.
    frames(55);
    EXPECT_EQ(monsterViews(), 1u);
    EXPECT_EQ(&viewOf(SceneObjType::monster, 7)->getObjInfo(), monster(7));
}

TEST_F(ListsTest, AMonsterAddedUnderAListedIdReplacesTheOldOneAndItsView)
{
    enterWorld();
    addMonster({.id = 5, .row = 1});
    frames(5);
    // Held weakly, as the view must be destroyed by the replacement itself, before a frame runs.
    const Weak<SceneAttackableRole> oldView = viewOf(SceneObjType::monster, 5);
    ASSERT_TRUE(oldView);

    auto second = makeOwned<SceneMonsterInfo>(5, monster(5)->getTemplate());
    second->setTotalHp(9);
    second->setCurrentHp(9);
    second->setScenePos({500, 600});
    info().sceneMonsterList.addMonster(std::move(second));
    EXPECT_FALSE(oldView);

    // One that is removed while it waits is never shown.
    addMonster({.id = 6, .row = 1});
    reply(12030, Wire().i32(6));
    frames(15);
    EXPECT_EQ(monsterViews(), 1u);
    EXPECT_EQ(viewOf(SceneObjType::monster, 5)->getRoleInfo().getCurrentHp(), 9);
}

TEST_F(ListsTest, WhatLiesOutsideTheNineCellsIsPrunedUnlessTheHeroJumps)
{
    enterWorld(TOWN, {.at = {1200, 700}});
    // Cells are 500 by 300 pixels. The hero at (1200, 700) is in the one starting at (1000, 600),
    // so the nine cells span x from 500 to below 2000 and y from 300 to below 1200. The first two
    // places are the extreme corners inside; each of the other four is just outside one edge.
    const Path places{{500, 300}, {1999, 1199}, {499, 700}, {2000, 700}, {1200, 299}, {1200, 1200}};
    // The id grows in the last call of the body, so the four objects at one place belong together.
    for (int id = 1; const Point at : places) {
        addMonster({.id = id, .row = 1, .at = at});
        addCollect(id, 1, at);
        addDrop(id, 1, at, 8);
        addUser({.id = 100 + id++, .at = at});
    }
    const auto counts = [] {
        return std::array{info().sceneMonsterList.records().size(), info().sceneCollectList.records().size(),
                          info().sceneDropList.records().size(), info().scenePlayerList.records().size()};
    };

    // A jump may cross many cells, and during it nothing is pruned.
    hero().stateInfo.isJumping = true;
    frames(10);
    EXPECT_THAT(counts(), ElementsAre(6, 6, 6, 7));
    hero().stateInfo.isJumping = false;
    frames(5);
    // Monsters, herbs and drops 1 and 2 remain. Players are not pruned: six others and the hero
    // make 7.
    EXPECT_THAT(counts(), ElementsAre(2, 2, 2, 7));
    EXPECT_TRUE(monster(1) && monster(2));
}

TEST_F(ListsTest, ThereIsOneTargetAndItIsNeverTheHero)
{
    enterWorld();
    addUser({.id = 8});
    addCollect(3, 1, {600, 500});
    SceneObjInfo* const herb = info().sceneCollectList.getCollect(3);
    const Probe changes(info(), scene_targetChange);

    info().setCurrentSelectObjInfo(herb);
    // Neither the same target again nor the hero counts as a change, so the herb stays selected
    // and two changes are announced in all.
    info().setCurrentSelectObjInfo(herb);
    info().setCurrentSelectObjInfo(&hero());
    EXPECT_TRUE(herb->getIsSelect());
    info().setCurrentSelectObjInfo(player(8));
    EXPECT_FALSE(herb->getIsSelect());
    EXPECT_EQ(changes.calls, 2);

    // The target must already be cleared when the removal is announced, so that no listener meets
    // a target about to vanish.
    const Probe removals(info().scenePlayerList, sceneInfo_removePlayer, [&] { EXPECT_EQ(changes.calls, 3); });
    reply(12004, Wire().i16(1).number(8));
    EXPECT_EQ(removals.calls, 1);
    EXPECT_EQ(info().getCurrentSelectObjInfo(), nullptr);
}

TEST_F(ListsTest, TheNearestSelectableIsWithin600PixelsAndTiesGoToTheEarlierKind)
{
    enterWorld(FIELD, {.figure = {.pkMode = 1}});
    addUser({.id = 8, .at = {800, 500}, .figure = {.pkMode = 1}});
    addMonster({.id = 5, .row = 1, .at = {200, 500}});
    addCollect(3, 1, {500, 700});

    EXPECT_EQ(info().getNearlySelectable({500, 500}, {}), nullptr);
    EXPECT_EQ(info().getNearlySelectable({500, 500}, {.player = true, .monster = true}), player(8));
    // From x = 500 both are 300 away and the player wins the tie. One pixel to the left it is 301
    // against 299, and the monster wins.
    EXPECT_EQ(info().getNearlySelectable({499, 500}, {.player = true, .monster = true}), monster(5));
    EXPECT_EQ(info().getNearlySelectable({500, 500}, {.player = true, .collect = true})->getObjId(), 3);
    EXPECT_EQ(info().getNearlySelectable({799, 500}, {.monster = true}), monster(5));
    // The limit is exclusive: 599 pixels still counts, 600 does not.
    EXPECT_EQ(info().getNearlySelectable({800, 500}, {.monster = true}), nullptr);
}

} // namespace

} // namespace nuvo
