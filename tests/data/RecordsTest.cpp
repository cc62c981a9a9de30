/*
 * Exercises the game's data records, from looks, buffs and skills to tasks, settings and the
 * clearing of player data. Where a record looks up ids in template tables, the test first loads
 * rows from a PackageBuilder, then changes the record and reads back what it derives from both.
 * Probes count the events a record sends, which shows that a change is announced and that a
 * repeated or refused one is not. Time comes from the server clock in globalData, set by hand or
 * moved on by frames.
 */
#include "data/records/RoleBuffInfo.h"
#include "data/records/RoleStateInfo.h"
#include "support/LogCapture.h"
#include "support/Probe.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace nuvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RecordsTest : testing::Test, TestServices {};

std::vector<std::string> picturesOf(const CharacterInfo& look)
{
    std::vector<std::string> pictures;
    for (const LayerPicture& layer : look.getPaths())
        pictures.push_back(layer.picture);
    return pictures;
}

TEST_F(RecordsTest, ALookChoosesThePictureOfEachLayer)
{
    PackageBuilder package;
    package.goods({.id = 1, .picPath = "sword"}).goods({.id = 2, .picPath = "robe"});
    package.stage({PetXiaofeiType::ZUOQI, 1, "deer", 0, 210}).stage({PetXiaofeiType::CHIBANG, 1, "wings"});
    package.stage({PetXiaofeiType::SHENBING, 1, "500"});
    package.monster({.id = 1, .figure = {.picPath = "ox"}}).partner({1, {.picPath = "monk"}});
    ASSERT_TRUE(load(package));

    PlayerCharacterInfo look;
    LogCapture log;
    // The layers are clothes, weapon, mount and wings. Without a career they are all empty, and
    // the error is logged once for the call, not once per layer.
    EXPECT_THAT(picturesOf(look), ElementsAre("", "", "", ""));
    EXPECT_EQ(log.count("error:获取形象时职业或性别为0!0"), 1);

    look.setCareer(1);
    for (const StyleSlot slot : {StyleSlot::weapon, StyleSlot::mount, StyleSlot::wings, StyleSlot{200}})
        look.setStyleBin(slot, 1);
    // The mount is set, but isHorse is false, so its layer stays empty and the height is 150. The
    // unknown slot 200 has no effect.
    EXPECT_THAT(picturesOf(look), ElementsAre("110800", "sword", "", "wings"));
    EXPECT_EQ(look.getRiderHeight(), 150);

    look.setCareer(12);
    look.setStyleBin(StyleSlot::shenbing, 1);
    look.isHorse = true;
    look.hideWing = true;
    // The shenbing takes the weapon layer from the sword, and its 500 becomes 502 for career 12.
    // The height of 210 below comes from the mount's row.
    EXPECT_THAT(picturesOf(look), ElementsAre("120800", "502", "deer", ""));
    EXPECT_EQ(look.getRiderHeight(), 210);
    EXPECT_EQ(&look.getDefaultAnima(), &AnimaInfoList::stand2);
    look.setStyleBin(StyleSlot::fashion, 2);
    EXPECT_EQ(look.getPaths()[CLOTHES_LAYER].path, "res/image/player/robe");

    look.buffChangeId = 1;
    // A change by buff replaces the whole look. Monster and partner both have id 1, so
    // buffChangeType decides between ox and monk, and with it the prefix 8 or 4.
    EXPECT_THAT(picturesOf(look), ElementsAre("ox", "", "", ""));
    EXPECT_EQ(look.getSourceTypeValue("ox", "2"), "8_ox_2_");
    look.buffChangeType = BuffChangeType::partner;
    EXPECT_EQ(look.getPaths()[CLOTHES_LAYER].path, "res/image/pet/monk");
    EXPECT_EQ(look.getSourceTypeValue("monk", "2"), "4_monk_2_");
}

TEST_F(RecordsTest, BuffsAddUpTheirStatesAndTheHighestEffectShows)
{
    PackageBuilder package;
    package.buff({1, "1,4", 1, BuffEffectType::effect, 30})
        .buff({2, "8", 2, BuffEffectType::scale, 150})
        .buff({3, "7", 9});
    ASSERT_TRUE(load(package));
    RoleBuffInfo buffs;
    Probe updated(buffs, GlobalEventType::playerInfo_updateBuff);

    buffs.setBuffs({1, 3, 99});
    EXPECT_EQ(std::tuple(buffs.getCanMove(), buffs.getCanDoAttack(), buffs.getIsWudi()), std::tuple(false, true, true));
    // 99 has no row and is skipped. Buff 3 ranks highest with 9 but carries no effect, so the 30
    // of buff 1 shows.
    EXPECT_EQ(std::pair(buffs.effect, buffs.scale), std::pair(30, 1.0));
    buffs.setBuffs({1, 2});
    // Rank 2 beats rank 1: 150 becomes a scale of 1.5 and the effect falls back to 0. The new list
    // replaces the old one, so the state from buff 3 is gone.
    EXPECT_EQ(std::tuple(buffs.effect, buffs.scale, buffs.getIsWudi()), std::tuple(0, 1.5, false));
    EXPECT_EQ(updated.calls, 2);
}

TEST_F(RecordsTest, AStateIsAnnouncedOnlyWhenItChanges)
{
    RoleStateInfo state;
    Probe server(state, GlobalEventType::playerInfo_serverState);
    Probe client(state, GlobalEventType::playerInfo_clientState);
    // Both calls set what a new record already holds, so no event is sent.
    state.setServerState(ServerState::INITIAL);
    state.setComomon();
    EXPECT_EQ(server.calls + client.calls, 0);

    state.setServerState(ServerState::SOUL);
    state.setAfk();
    EXPECT_EQ(std::pair(server.calls, client.calls), std::pair(1, 1));
    EXPECT_TRUE(state.getCanMove());
    EXPECT_FALSE(state.getCanBeAttack());
}

TEST_F(RecordsTest, SkillsCoolByTheServerClockAndTakeTurns)
{
    PackageBuilder package;
    package.skill({.id = 1, .isDefault = true}).skill({.id = 2}).skill({.id = 3}).skill({.id = 4, .isAFKUse = false});
    ASSERT_TRUE(load(package));
    globalData.systemDateInfo->setServerTime(5e11);
    SkillItemList& list = *globalData.skillList;
    list.setSkills({{1, 1}, {4, 1}, {2, 1}, {3, 1}, {99, 1}});
    SkillItemInfo& second = *list.getSkill(2);
    const Weak<SkillItemInfo> third = list.getSkill(3);
    EXPECT_EQ(list.getDefaultSkill(), list.getSkill(1));
    // Skill 1 is passed over as the default and 4 because of isAFKUse, which leaves 2 and 3 to
    // take turns.
    EXPECT_EQ(list.getAFKSkill(), &second);
    list.setAFKSkillToBack(second);
    EXPECT_EQ(list.getAFKSkill(), third.get());

    second.setLastUseTime(globalData.systemDateInfo->getSystemTime());
    second.setCommonCD(commonCD);
    third->setCommonCD(commonCD);
    // The longer cooling counts: skill 2 has 1000 ms of its own, skill 3 just the common 600.
    EXPECT_EQ(std::pair(second.getLeftTime(), third->getLeftTime()), std::pair(1000.0, 600.0));
    // 35 frames stay below 600 ms and 37 exceed it, so skill 3 returns while skill 2 is still
    // cooling.
    frames(35);
    EXPECT_EQ(list.getAFKSkill(), nullptr);
    frames(2);
    EXPECT_EQ(list.getAFKSkill(), third.get());

    list.setSkills({{2, 2}});
    EXPECT_FALSE(third);
    // A new level does not end the cooling of skill 2, whereas skill 3 is not in the new list and
    // has been freed.
    EXPECT_TRUE(list.getSkill(2)->isInCooling());
}

TEST_F(RecordsTest, TasksOpenByLevelAndByTheTaskBefore)
{
    PackageBuilder package;
    package.task({.id = 1, .acceptNpc = 7, .missions = {{8, 2}}})
        .task({.id = 2, .acceptNpc = 7, .minLevel = 5, .preTaskId = 1});
    ASSERT_TRUE(load(package));
    TaskItemList& tasks = *globalData.taskItemList;
    const TaskTemplateList& rows = globalData.allTemplates->taskTemplateList;
    globalData.selfPlayerInfo->setLevel(5);
    // Level 5 meets the minimum of task 2, so it is the unfinished task 1 that keeps it closed.
    EXPECT_THAT(tasks.getCanAcceptByNpcId(7), ElementsAre(rows.getTemplate(1)));

    const TaskItemInfo* task = tasks.updateTask(1, 0, 1);
    EXPECT_THAT(tasks.getCanAcceptByNpcId(7), IsEmpty());
    // Mission 0 needs 2 at NPC 8 and has 1. The next update reaches 2 and changes the same object,
    // so the pointer still matches.
    EXPECT_THAT(tasks.getTaskNotSubmitByNpcId(8).cantSubmit, ElementsAre(task));
    tasks.updateTask(1, 0, 2);
    EXPECT_THAT(tasks.getTaskNotSubmitByNpcId(8).canSubmit, ElementsAre(task));
    // Index -1 names no mission, so the task does not count as complete despite the 2.
    EXPECT_FALSE(tasks.updateTask(1, -1, 2)->checkMissionComplete());

    tasks.finishTask(1);
    EXPECT_THAT(tasks.getCanAcceptByNpcId(7), ElementsAre(rows.getTemplate(2)));
    globalData.selfPlayerInfo->setLevel(4);
    EXPECT_THAT(tasks.getCanAcceptByNpcId(7), IsEmpty());
}

TEST_F(RecordsTest, SettingsAreAnnouncedAndOutlastTheRun)
{
    GameSetting& settings = *globalData.gameSetting;
    Probe pets(settings, GlobalEventType::setting_otherPet);
    settings.setValue(Setting::showOtherPlayer, false);
    settings.setValue(Setting::showMonsterTitle, true);
    // Hiding other players hides their pets too, which sends the pet event although that setting
    // was not set directly.
    EXPECT_EQ(pets.calls, 1);

    GameSetting nextRun;
    nextRun.load();
    EXPECT_EQ(std::tuple(nextRun.showOtherPlayer, nextRun.showOtherPet, nextRun.showMonsterTitle, nextRun.showNpcTitle),
              std::tuple(false, false, true, true));
}

TEST_F(RecordsTest, AnOverdueEscortIsLeftToBeSubmitted)
{
    EscortBeautyInfo& escort = *globalData.escortBeautyInfo;
    Probe updated(escort, GlobalEventType::update_escort_beauty);
    globalData.systemDateInfo->setServerTime(5000);
    EXPECT_TRUE(escort.update(false, 6000));
    // An end at 4000 lies before the server's 5000 and is refused without an event. With true as
    // first argument the same time is accepted.
    EXPECT_FALSE(escort.update(false, 4000));
    EXPECT_TRUE(escort.update(true, 4000));
    EXPECT_EQ(updated.calls, 2);
}

TEST_F(RecordsTest, ClearingForgetsThePlayerAndKeepsListeners)
{
    ASSERT_TRUE(load(PackageBuilder().copy({.id = 5, .dayCount = 3})));
    SelfPlayerInfo& self = *globalData.selfPlayerInfo;
    self.setLevel(9);
    self.characterInfo.setStyleBin(StyleSlot::mount, 1);
    self.setScenePath({1}, Point{}, [] {});
    globalData.copyInfo->setUsedCount(5, 2);
    globalData.goodsInfoList->setFreePlaces(BagType::material, 0);
    EXPECT_EQ(globalData.copyInfo->getCopyLeftCount(5), 1);
    EXPECT_FALSE(globalData.goodsInfoList->getHasPos(BagType::material, 1));
    // Attached after the level became 9, so the one call counted at the end belongs to
    // setLevel(1): clearing resets the level silently and leaves the listener in place.
    Probe levels(self, GlobalEventType::playerInfo_level);

    data->clearAllData();
    EXPECT_EQ(std::pair(self.level, self.getHorseId()), std::pair(0, 0));
    EXPECT_TRUE(self.scenePath.empty() && !self.scenePathCallback);
    // The used count is forgotten but the template row stays, so all 3 are left again.
    EXPECT_EQ(globalData.copyInfo->getCopyLeftCount(5), 3);
    EXPECT_TRUE(globalData.goodsInfoList->getHasPos(BagType::material, BAGGAGE_CAPCITY));
    EXPECT_FALSE(globalData.goodsInfoList->getHasPos(BagType{1}, 1));
    self.setLevel(1);
    EXPECT_EQ(levels.calls, 1);
}

} // namespace

} // namespace nuvo
