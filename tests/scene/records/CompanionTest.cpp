/*
 * Checks the pets, partners and escort car that accompany players: when they appear, how they
 * follow, and when they are hidden or removed. Server replies and buffs change the records, and
 * views are made from these, for companions of other players only after some frames. A record can
 * therefore exist without a view, and a view can exist without being attached to the scene. The
 * tests look at these states separately through record, viewOf and isDrawn.
 */
#include "data/records/GameSetting.h"
#include "scene/SceneFixture.h"
#include "scene/objects/views/SceneCompanion.h"

namespace nuvo {

namespace {

using enum SceneObjType;

struct CompanionsTest : SceneFixture {
    // The object id under which the escort car is listed among the pets.
    static constexpr int CAR = 99;

    CompanionsTest()
    {
        package.pet({.id = 1}).pet({.id = 2, .figure = {.name = "Crane", .offsetY = 30}}).pet({.id = 1000});
        package.partner({.id = 1}).monster({.id = 1}).buff({.id = 5, .states = "5"});
    }

    static SceneAttackableInfo* record(SceneObjType kind, int id) { return info().getAttackableRoleInfo(kind, id); }
    // A hidden companion may keep its view but has no parent, so both are checked.
    static bool isDrawn(SceneObjType kind, int id) { return viewOf(kind, id) && viewOf(kind, id)->getParent(); }
    // The leading byte is inverted: 0 reports an escort under way and 1 its end.
    void escort(bool underWay) { reply(MessageType::ESCORT_UPDATE, Wire().i8(!underWay).number(9e9)); }
};

TEST_F(CompanionsTest, TheOwnAppearAtOnceAndOthersAfterTheirOwner)
{
    enterWorld();
    reply(12021, Wire().number(HERO).i16(1));
    reply(26707, Wire().number(HERO).i32(1));
    // No player 55 is in the scene, so the reply must leave no record behind.
    reply(12021, Wire().number(55).i16(1));
    EXPECT_TRUE(isDrawn(pet, HERO) && isDrawn(partner, HERO));
    EXPECT_EQ(record(pet, 55), nullptr);
    const Point offset = record(pet, HERO)->getPosition() - hero().getPosition();
    EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), 120);
    EXPECT_EQ(record(pet, HERO)->speed, 5);

    // Buff 5 hides player 8, who gets no view while it lasts, and the companions wait for their
    // owner.
    addUser({.id = 8, .buffs = {5}, .pet = 1, .partner = 1});
    frames(60);
    EXPECT_EQ(viewOf(pet, 8), nullptr);
    setBuffs(player, 8, {});
    // Covers the 20 frames between two players plus the 7 between two pets, the paces that
    // ListsTest measures.
    frames(27);
    EXPECT_TRUE(isDrawn(pet, 8) && isDrawn(partner, 8));

    // Hiding the owner takes effect at once, with no frame in between.
    setBuffs(player, 8, {5});
    EXPECT_FALSE(isDrawn(pet, 8) || isDrawn(partner, 8));
    reply(12004, Wire().i16(1).number(8));
    reply(26707, Wire().number(HERO).i32(0));
    EXPECT_FALSE(record(pet, 8) || record(partner, 8) || viewOf(partner, HERO));
}

TEST_F(CompanionsTest, TheyFollowOnEveryFourthMoveAndStopShort)
{
    MapSketch ground = openGround(75, 50);
    // Blocks row 12, column 21: x from 840 to 880 at the height of the walk.
    ground[12][21] = '#';
    addMap({.id = TOWN}, ground);
    signIn();

    const struct {
        SceneObjType kind;
        // The follower starts at x = 500. A pet stays at a distance of 180 and at 181 walks to 130
        // short of its owner, 681 - 130 = 551. A partner stays at 120 and at 121 stops 70 short.
        // For an owner at 990 the pet's goal of 860 is blocked, so it takes the owner's own place.
        // An empty goalX means no walk.
        double ownerX;
        std::optional<double> goalX;
    } cases[] = {{pet, 680}, {pet, 681, 551}, {partner, 620}, {partner, 621, 551}, {pet, 990, 990}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.ownerX);
        enterMap(TOWN, {.pet = 1, .partner = 1});
        SceneAttackableInfo& follower = *record(each.kind, HERO);
        follower.setScenePos({500, 500});
        // Three moves that are far enough to follow but are passed over; the one below is the
        // fourth.
        for (const double x : {1500, 1501, 1502})
            hero().setScenePos({x, 500});
        EXPECT_FALSE(follower.isWalking);

        hero().setScenePos({each.ownerX, 500});
        EXPECT_EQ(follower.isWalking ? std::optional(follower.pathTarget.x) : std::nullopt, each.goalX);
    }
}

TEST_F(CompanionsTest, ANewRowChangesThemInPlace)
{
    enterWorld(TOWN, {.pet = 1});
    // Held weakly to show that the same view survives the change of row rather than being
    // replaced.
    const Weak<SceneAttackableRole> view = viewOf(pet, HERO);
    reply(12021, Wire().number(HERO).i16(2));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getObjInfo().getName(), "Crane");
    EXPECT_EQ(view->character->getPosition(), (Point{0, 30}));
    EXPECT_EQ(view->getNameField()->getPosition().y, 142);

    // No pet row 404 exists: the old figure stays and one line is logged.
    reply(12021, Wire().number(HERO).i16(404));
    EXPECT_EQ(view->getObjInfo().getName(), "Crane");
    EXPECT_EQ(log.count("404"), 1);
}

TEST_F(CompanionsTest, SomeDungeonsKeepNoneAndSomeDrawNone)
{
    package.buff({.id = 3, .effectType = BuffEffectType::scale, .effect = 150});
    enterWorld(FIELD, {.pet = 1, .partner = 1}, 30501);
    // Even a later reply must not bring a pet into this dungeon.
    reply(12021, Wire().number(HERO).i16(2));
    EXPECT_FALSE(record(pet, HERO) || record(partner, HERO));

    enterMap(FIELD, {.pet = 1}, 20001);
    reply(12021, Wire().number(HERO).i16(2));
    // The pet is in the scene here with an empty view, so a scaling buff must cope without a
    // figure to scale.
    setBuffs(pet, HERO, {3});
    ASSERT_TRUE(isDrawn(pet, HERO));
    EXPECT_EQ(viewOf(pet, HERO)->getChildrenCount(), 0u);
}

TEST_F(CompanionsTest, TheSettingHidesThoseOfOthersAndBringsAllBackAtOnce)
{
    enterWorld(TOWN, {.pet = 1});
    addUser({.id = 8, .pet = 1});
    frames(27);
    globalData.gameSetting->setValue(Setting::showOtherPet, false);
    // The partner arrives while the setting is off. It still gets its view, detached, so that
    // switching the setting on can show it without waiting. The one setting covers partners as
    // well as pets.
    reply(26707, Wire().number(8).i32(1));
    frames(7);
    ASSERT_TRUE(viewOf(partner, 8));
    EXPECT_TRUE(isDrawn(pet, HERO));
    EXPECT_FALSE(isDrawn(pet, 8) || isDrawn(partner, 8));

    globalData.gameSetting->setValue(Setting::showOtherPet, true);
    EXPECT_TRUE(isDrawn(pet, 8) && isDrawn(partner, 8));
}

TEST_F(CompanionsTest, TheEscortCarFollowsFromMapToMapBesideTheOwnPet)
{
    enterWorld(TOWN, {.pet = 1});
    const SceneCompanionController& pets = *scene().controllerList->petController;
    escort(true);
    // A repeated report must not add a second car.
    escort(true);
    EXPECT_EQ(pets.views().size(), 2u);
    EXPECT_EQ(pets.getSelfCompanion(), viewOf(pet, HERO));
    // The car keeps its walking animation even when told to attack.
    viewOf(pet, CAR)->playAttack();
    EXPECT_EQ(viewOf(pet, CAR)->character->getCurrentAnima(), &AnimaInfoList::petWalk);

    reply(26008, Wire().number(HERO).i8(1).i8(200));
    EXPECT_EQ(record(pet, CAR)->speed, 10);
    EXPECT_EQ(record(pet, HERO)->speed, 10);

    // The escort is not reported again for the new map; the car has to come along by itself.
    enterMap(FIELD, {.pet = 1});
    EXPECT_TRUE(isDrawn(pet, CAR));
    escort(false);
    EXPECT_EQ(pets.views().size(), 1u);
    EXPECT_EQ(pets.getSelfCompanion(), viewOf(pet, HERO));
}

TEST_F(CompanionsTest, TheEscortCarDoesNotFight)
{
    package.skill({.id = 2, .isDefault = true});
    petSkills = {2};
    signIn();
    escort(true);
    // The row doubles as the expected number of attacks: with row 0 only the car is there and
    // nothing is sent, with row 1 the pet attacks once in 30 frames.
    for (const int petRow : {0, 1}) {
        enterMap(FIELD, {.state = wire::FIGHTING, .pet = petRow});
        addMonster({.id = 5, .row = 1});
        frames(30);
        EXPECT_EQ(std::ssize(sent(25002)), petRow) << "only a pet attacks";
    }
}

} // namespace

} // namespace nuvo
