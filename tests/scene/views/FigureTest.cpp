/*
 * Checks how scene objects are drawn from table rows, looks and buffs: their height, animation,
 * scale, opacity, effects and marks. The tests add their rows before entering the world, let
 * show() or the map entry create the views, and then change looks, buffs or states through replies
 * and the info objects. The assertions read the nodes of the view, which has to follow each change
 * without being created anew.
 */
#include "scene/objects/views/SceneNpc.h"
#include "scene/views/ViewFixture.h"
#include "ui/BaseProgressBar.h"

namespace nuvo {

namespace {

using namespace AnimaInfoList;
using enum SceneObjType;

struct FiguresTest : ViewFixture {
    // Long enough that no effect runs out during a test.
    static constexpr int LASTING = 900'000'000;

    // The tables share id 1 but differ in offset and scale, so a figure taken from the wrong table
    // shows in the numbers: 11 points to the monster table, 22 to the partner table.
    FiguresTest()
    {
        package.monster({.id = 1, .figure = {.offsetY = 11, .scale = 80}})
            .partner({.id = 1, .figure = {.offsetY = 22, .scale = 60}})
            .pet({.id = 1, .figure = {.scale = 70}})
            .collect({.id = 1, .offsetY = 33, .scale = 50, .collectTime = 500})
            .stage({.id = 1, .yoffset = 30, .picHeight = 200})
            .effect({.id = 41, .time = LASTING})
            .effect({.id = 42, .time = LASTING})
            .effect({.id = 43, .time = LASTING})
            .buff({.id = 3, .effectType = BuffEffectType::scale, .effect = 150});
    }

    void setLook(int id, const wire::Look& look) { reply(12017, Wire().number(id).add(look.write()).i8(100)); }
    static const CharacterAnimaInfo* animaOf(const BaseRole& view) { return view.character->getCurrentAnima(); }
    static SceneNpc& npcView(int id) { return *scene().controllerList->npcController->getView(id); }
};

TEST_F(FiguresTest, APlayerIsRaisedAndAnimatedByMountAndShape)
{
    package.monster({.id = 3, .figure = {.offsetY = 9}});
    enterWorld();
    SceneAttackableRole& view = show(wire::User{.id = 8});
    // The base height is 40, or 120 on a mount. A shape adds the offset of its row: 40 + 11 = 51
    // from the monster table, or 40 + 22 = 62 from the partner table, which shapeTable 1 selects.
    // There is no partner row 3, so the last case stays at 40; using monster row 3 by mistake
    // would give 49.
    const struct {
        wire::Look look;
        double height;
        const CharacterAnimaInfo &standing, &walking, &attacking, &dead;
    } cases[] = {
        {{.slots = {{3, 1}}}, 40, stand1, walk1, attack1, hitDown},
        {{.slots = {{3, 1}}, .riding = true}, 120, stand2, walk2, attack1, hitDown},
        {{.shape = 1}, 51, monsterStand, monsterWalk, monsterAttack, monsterHitDown},
        {{.shape = 1, .shapeTable = 1}, 62, petStand, monsterWalk, petAttack, petStand},
        {{.shape = 3, .shapeTable = 1}, 40, petStand, monsterWalk, petAttack, petStand},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        setLook(8, each.look);
        EXPECT_EQ(view.character->getPosition(), (Point{0, each.height}));
        view.playAttack();
        EXPECT_EQ(animaOf(view), &each.attacking);
        // 8 pixels take two ticks at 5 pixels each, so the figure stands again after frames(2).
        view.getRoleInfo().setPath({view.getScenePos() + Point{8, 0}});
        EXPECT_EQ(animaOf(view), &each.walking);
        frames(2);
        EXPECT_EQ(animaOf(view), &each.standing);
        view.getRoleInfo().setServerState(wire::DEAD);
        EXPECT_EQ(animaOf(view), &each.dead);
        // Revives the player, as the next case uses the same view.
        view.getRoleInfo().setServerState(wire::CALM);
    }

    // The scale buff of 150 percent raises the height too: 40 times 1.5 is 60.
    setBuffs(player, 8, {3});
    EXPECT_EQ(view.character->getPosition().y, 60);
}

TEST_F(FiguresTest, TrappingsComeAndGoWithTheLookAndTheDungeon)
{
    package.stage({.kind = PetXiaofeiType::JINGLING, .id = 1, .picPath = "41"})
        .stage({.kind = PetXiaofeiType::FAZHEN, .id = 1, .picPath = "42"})
        .stage({.kind = PetXiaofeiType::LONGHUN, .id = 1, .picPath = "43"});
    wire::Look look{.slots = {{3, 1}, {6, 1}, {11, 1}, {12, 1}}, .riding = true};
    enterWorld();
    const SceneAttackableRole& view = show({.id = 8, .figure = {.look = look}});
    ASSERT_TRUE(effectOf(view, 41) && effectOf(view, 42) && effectOf(view, 43));
    EXPECT_EQ(effectOf(view, 41)->getScenePoint(), (Point{100, -120}));
    EXPECT_EQ(effectOf(view, 42)->getColor(), (Color{0x56, 0xC9, 0x28}));
    EXPECT_EQ(effectOf(view, 43)->getScenePoint(), (Point{0, -30}));
    EXPECT_FALSE(pictureOf(view, "sceneShadow.png"));

    // A shape takes effects 42 and 43 away but keeps 41, and the shadow appears. Going back to
    // shape 0 has to restore both effects.
    look.shape = 1;
    setLook(8, look);
    EXPECT_FALSE(effectOf(view, 42) || effectOf(view, 43));
    EXPECT_TRUE(effectOf(view, 41) && pictureOf(view, "sceneShadow.png"));
    look.shape = 0;
    setLook(8, look);
    EXPECT_TRUE(effectOf(view, 42) && effectOf(view, 43));

    enterMap(FIELD, {.figure = {.look = look}}, 20001);
    EXPECT_FALSE(effectOf(heroView(), 41) || effectOf(heroView(), 42) || effectOf(heroView(), 43));
    EXPECT_TRUE(hero().figureInfo.characterInfo.hideWing);
}

TEST_F(FiguresTest, FoliageAndBuffsMakeThemTranslucent)
{
    package.buff({.id = 8, .states = "8", .effectType = BuffEffectType::effect, .effect = 41});
    MapSketch ground = openGround(75, 50);
    // The hero starts at (500, 500), inside this foliage cell, which spans x 480 to 520.
    ground[12][12] = '~';
    addMap({.id = TOWN}, ground);
    enterWorld();
    EXPECT_EQ(heroView().character->getOpacity(), 100);
    EXPECT_EQ(heroView().getNameField()->getOpacity(), 100);
    hero().setScenePos({521, 500});
    EXPECT_EQ(heroView().character->getOpacity(), 255);

    setBuffs(player, HERO, {8});
    // This is still open ground, so the opacity of 100 now comes from the buff.
    hero().setScenePos({522, 500});
    EXPECT_EQ(heroView().character->getOpacity(), 100);
    EXPECT_TRUE(effectOf(heroView(), 41));
    setBuffs(player, HERO, {});
    EXPECT_FALSE(effectOf(heroView(), 41));
}

TEST_F(FiguresTest, MonstersAndNpcsBorrowTheFiguresOfOtherKinds)
{
    // The picture names a row in the table that kind selects: 1 partner, 2 effect, 3 pet, 4
    // collect, while 0 keeps the object's own figure. A borrowed character takes the scale of its
    // row, so 60 gives 0.6 instead of the object's own 0.9. Only the collect row also brings its
    // height, 33; partner and pet figures keep the object's offset of 5.
    const struct {
        int kind;
        const char* picture;
        /// Null for no character.
        const CharacterAnimaInfo* ofMonster;
        double monsterScale;
        const CharacterAnimaInfo* ofNpc;
        // Negative where facing the other way is done by mirroring. Kind 0 keeps 0.9, as its
        // character turns to leftBottom instead.
        double mirroredNpcScale;
        double height = 5;
    } cases[] = {
        {0, "9", &monsterStand, 0.9, &stand1, 0.9},
        {1, "1", &petStand, 0.6, &npcStand, -0.9},
        {2, "41", nullptr, 1, nullptr, -0.9, 0},
        {3, "1", &petStand, 0.7, &petStand, -0.7},
        {4, "1", &collectStand, 0.5, &collectStand, -0.5, 33},
    };
    for (const auto& each : cases) {
        const rows::Figure figure{.picPath = each.picture, .offsetY = 5, .scale = 90};
        package.monster({.id = 10 + each.kind, .figure = figure, .operateType = each.kind});
        package.npc({.id = 10 + each.kind,
                     .figure = figure,
                     .mapId = TOWN,
                     .x = 500,
                     .y = 600,
                     .face = 2,
                     .operateType = each.kind});
    }
    enterWorld();

    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        const auto check = [&](const BaseRole& view, const CharacterAnimaInfo* anima, double scale) {
            ASSERT_TRUE(view.getCharacter());
            // For an effect character is null, although getCharacter() still returns a node.
            EXPECT_EQ(view.character ? animaOf(view) : nullptr, anima);
            EXPECT_DOUBLE_EQ(view.getCharacter()->getScaleX(), scale);
            EXPECT_EQ(view.getCharacter()->getPosition().y, each.height);
        };
        check(show({.id = 10 + each.kind, .row = 10 + each.kind}), each.ofMonster, each.monsterScale);
        check(npcView(10 + each.kind), each.ofNpc, each.mirroredNpcScale);
    }
    EXPECT_EQ(npcView(10).character->getDir(), DirectType::leftBottom);
}

TEST_F(FiguresTest, AScaleBuffLeavesAMonsterAtScaleOneAndNeedsNoFigure)
{
    package.monster({.id = 2, .figure = {.picPath = "0"}})
        .monster({.id = 3, .figure = {.picPath = "404"}, .operateType = 3});
    enterWorld();
    const SceneAttackableRole& view = show({.id = 5, .row = 1});
    setBuffs(monster, 5, {3});
    // The buff replaces the row's scale of 0.8; multiplying the two would give 1.2. Once it ends
    // the scale is 1, not 0.8 again.
    EXPECT_EQ(view.character->getScaleX(), 1.5);
    setBuffs(monster, 5, {});
    EXPECT_EQ(view.character->getScaleX(), 1);

    // Row 2 has the picture 0 and row 3 names a pet row that is not in the table, so neither gets
    // a character. A buff must cope with that, and a second message for the same id, now with row
    // 1, does not give the existing view a figure.
    for (const int row : {2, 3}) {
        const SceneAttackableRole& bare = show({.id = 10 + row, .row = row, .path = {{600, 500}}});
        setBuffs(monster, 10 + row, {3});
        addMonster({.id = 10 + row, .row = 1, .path = {{500, 600}}});
        frames(5);
        EXPECT_EQ(bare.getCharacter(), nullptr);
    }
}

// Task 1 is accepted at NPC 1 and worked on at NPC 2; task 2 has both at NPC 1. Each needs a count
// of 3. Icon 1 stands for work, 2 for a task to accept, 3 for one to hand in, and 0 for no mark.
TEST_F(FiguresTest, AnNpcsMarkRanksHandingInAboveAcceptingAboveWork)
{
    package.npc({.id = 1, .mapId = TOWN, .x = 600, .y = 500}).npc({.id = 2, .mapId = TOWN, .x = 700, .y = 500});
    package.task({.id = 1, .acceptNpc = 1, .missions = {{2, 3}}}).task({.id = 2, .acceptNpc = 1, .missions = {{1, 3}}});
    enterWorld();
    const auto update = [&](int task, bool handedIn, int count) {
        reply(24002, Wire().i16(1).i32(task).i8(handedIn).i8(0).i16(count));
    };
    const auto markOf = [](int id) {
        for (const int icon : {1, 2, 3}) {
            if (const Node* mark = pictureOf(npcView(id), concat("icon/ui_npcTaskIcon", icon, ".png"))) {
                EXPECT_EQ(mark->getPosition(), (Point{0, 162}));
                return icon;
            }
        }
        return 0;
    };
    const auto marks = [&] { return std::pair(markOf(1), markOf(2)); };

    EXPECT_EQ(marks(), std::pair(2, 0));
    // Task 2 now has work at NPC 1, but task 1 can still be accepted there, and that mark wins.
    update(2, false, 0);
    EXPECT_EQ(marks(), std::pair(2, 0));
    update(2, false, 3);
    EXPECT_EQ(marks(), std::pair(3, 0));
    update(2, true, 3);
    EXPECT_EQ(marks(), std::pair(2, 0));
    update(1, false, 0);
    EXPECT_EQ(marks(), std::pair(0, 1));
}

TEST_F(FiguresTest, OthersShowTheirGatheringInTheTreasureHuntOnly)
{
    const auto gather = [&](int row) { reply(12023, Wire().i16(1).number(8).i32(row)); };
    const auto hasBar = [] {
        return childOf<BaseProgressBar>(*viewOf(player, 8), [](const Node&) { return true; }) != nullptr;
    };
    enterWorld();
    show(wire::User{.id = 8});
    gather(1);
    EXPECT_FALSE(hasBar());

    enterMap(FIELD, {}, 30601);
    show(wire::User{.id = 8});
    gather(1);
    EXPECT_TRUE(hasBar());
    gather(0);
    EXPECT_FALSE(hasBar());
    gather(1);
    // The collectTime of 500 runs out between frames 28 and 32, and the bar goes without a message
    // from the server.
    frames(28);
    EXPECT_TRUE(hasBar());
    frames(4);
    EXPECT_FALSE(hasBar());
}

} // namespace

} // namespace nuvo
