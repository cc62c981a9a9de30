/*
 * Checks which scene objects are drawn, in what order, and which of them a tap selects. The
 * fixture reads both results from outside: drawn() walks the children of the scene's object
 * container, and hitAt() asks the map's object controller what it selects at a point. The tests
 * fill the package before they enter the world, then show objects and let frames run, since
 * positions and drawing order follow on later ticks.
 */
#include "data/records/GameSetting.h"
#include "scene/core/MapController.h"
#include "scene/core/SceneController.h"
#include "scene/objects/views/SceneGate.h"
#include "scene/objects/views/SceneNpc.h"
#include "scene/views/ViewFixture.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

using testing::ElementsAre;

struct ObjectLayerTest : ViewFixture {
    ObjectLayerTest() { package.monster({.id = 1}); }

    /// From back to front.
    static std::vector<ObjectId> drawn()
    {
        // The reference cast throws if the container ever holds anything but a scene object, so a
        // stray child fails the test instead of being skipped.
        std::vector<ObjectId> ids;
        for (const Node* child : globalManager.containerManager->sceneObjContainer.getChildren())
            ids.push_back(dynamic_cast<const BaseSceneObj&>(*child).getObjId());
        return ids;
    }

    /// 0 for none.
    static ObjectId hitAt(Point point)
    {
        const BaseSceneObj* const view = scene().controllerList->mapController->getSoController().getSelectObj(point);
        return view ? view->getObjId() : 0;
    }
};

TEST_F(ObjectLayerTest, LowerOnTheMapIsInFrontAndThenTheSmallerId)
{
    enterWorld();
    show({.id = 11, .row = 1, .at = {700, 300}});
    show({.id = 12, .row = 1, .at = {700, 300}});
    SceneAttackableRole& mover = show({.id = 13, .row = 1, .at = {700, 250}});
    frames(10);
    // 11 and 12 share a place, so the larger id goes behind. 13 stands 50 higher on the map and
    // goes behind both.
    EXPECT_THAT(drawn(), ElementsAre(13, 12, 11, HERO));
    // The boxes of all three cover this point: 200 to 300 for 11 and 12, 150 to 250 for 13. The
    // one in front wins.
    EXPECT_EQ(hitAt({700, 240}), 11);

    // It is placed on the next tick, and sorted within ten.
    mover.getObjInfo().setScenePos({700, 400});
    mover.getObjInfo().setScenePos({710, 501});
    // Scene positions count from the top and node positions from the bottom of 640: 640 - 250 =
    // 390 before the tick, 640 - 501 = 139 after it. Of two moves within one tick, only the last
    // is seen.
    EXPECT_EQ(mover.getPosition(), (Point{700, 390}));
    frames();
    EXPECT_EQ(mover.getPosition(), (Point{710, 139}));
    frames(9);
    EXPECT_THAT(drawn(), ElementsAre(12, 11, HERO, 13));
    EXPECT_EQ(mover.getLocalZOrder(), 4);
}

TEST_F(ObjectLayerTest, ATouchBoxStandsOnTheFeetAndOwnsItsEdges)
{
    enterWorld();
    show({.id = 5, .row = 1, .at = {700, 400}});
    // With the feet at (700, 400) the box reaches 40 to either side and 100 up. These are two
    // opposite corners; each point of the next loop lies one unit beyond a different edge.
    for (const Point inside : {Point{660, 300}, Point{740, 400}})
        EXPECT_EQ(hitAt(inside), 5);
    for (const Point outside : {Point{659, 350}, Point{741, 350}, Point{700, 299}, Point{700, 401}})
        EXPECT_EQ(hitAt(outside), 0);
}

TEST_F(ObjectLayerTest, SomeViewsTakeNoTaps)
{
    package.monster({.id = 2, .operateType = 100}).collect({.id = 1, .picPath = ""}).pet({.id = 1});
    enterWorld(FIELD, {.camp = 1, .pet = 1});
    // Everything is put on one point, so a single 0 proves that each of them refuses the tap. The
    // pet's view is found under its owner's id.
    viewOf(SceneObjType::pet, HERO)->getObjInfo().setScenePos({500, 500});
    addCollect(3, 1, {500, 500});
    show({.id = 5, .row = 1, .at = {500, 500}, .camp = 1});
    show({.id = 6, .row = 2, .at = {500, 500}});
    show(wire::User{.id = 8, .hp = 0});
    EXPECT_EQ(hitAt({500, 500}), 0);

    info().scenePlayerList.removePlayer(HERO);
    // Starts from no selection, so that null after the click below proves that the click selected
    // nothing.
    info().setCurrentSelectObjInfo(nullptr);
    EXPECT_EQ(hitAt({500, 500}), 5) << "without a hero there is no own camp";
    viewOf(SceneObjType::monster, 5)->doMouseClick();
    EXPECT_EQ(info().getCurrentSelectObjInfo(), nullptr);

    // The hero has camp 1 and guild 5. In 30301 the camp decides: guild 6 in the own camp is
    // refused, guild 5 in camp 2 is not. In 30701 it is the guild, with the camp ignored.
    const struct {
        int copyId;
        int camp;
        int guild;
        bool tappable;
    } players[] = {{-1, 1, 5, true},    {51101, 2, 6, false}, {30301, 1, 6, false},
                   {30301, 2, 5, true}, {30701, 2, 5, false}, {30701, 1, 6, true}};
    for (const auto& each : players) {
        enterMap(FIELD, {.camp = 1, .figure = {.guild = 5}}, each.copyId);
        show({.id = 8, .camp = each.camp, .figure = {.guild = each.guild}});
        EXPECT_EQ(hitAt({500, 500}) == 8, each.tappable) << each.copyId;
    }
}

TEST_F(ObjectLayerTest, NpcsAndPortalsAreDrawnOnlyNearTheHero)
{
    package.npc({.id = 21, .mapId = TOWN, .x = 1000, .y = 500}).npc({.id = 22, .mapId = TOWN, .x = 1001, .y = 500});
    package.gate({.id = 31, .mapId = TOWN, .nextMapId = FIELD, .x = 1100, .y = 500})
        .gate({.id = 32, .mapId = TOWN, .nextMapId = FIELD, .x = 1101, .y = 500})
        .gate({.id = 33, .mapId = TOWN, .nextMapId = FIELD, .x = 800, .y = 500, .isHide = true});
    enterWorld();
    EXPECT_THAT(drawn(), ElementsAre(31, 21, HERO));
    // The view exists although it is not in the container, and the same one is looked at again
    // after the move.
    const SceneNpc& far = *scene().controllerList->npcController->getView(22);
    EXPECT_FALSE(far.character) << "it loads no sheet before it is seen";

    // From 501, NPC 22 is 500 away and gate 32 is 600 away, which is just near enough. Gate 33 is
    // nearer still but hidden. All share y 500, so the larger ids are further back.
    hero().setScenePos({501, 500});
    frames(15);
    EXPECT_THAT(drawn(), ElementsAre(32, 31, 22, 21, HERO));
    EXPECT_TRUE(far.character);
}

TEST_F(ObjectLayerTest, WithOtherPlayersSwitchedOffOnlyEnemiesAreDrawn)
{
    addMap({.id = 1002});
    signIn();
    for (const int copyId : {-1, 91031}) {
        // Both players arrive while the setting is on, in the second round too, so that switching
        // it off has to remove them.
        globalData.gameSetting->setValue(Setting::showOtherPlayer, true);
        enterMap(FIELD, {.figure = {.guild = 5, .pkMode = 1}}, copyId);
        show({.id = 8, .figure = {.guild = 5}});
        show({.id = 9, .figure = {.guild = 6, .pkMode = 1}});
        globalData.gameSetting->setValue(Setting::showOtherPlayer, false);
        // The hidden player keeps its view, and a move must not bring it back.
        viewOf(SceneObjType::player, 8)->getObjInfo().setScenePos({600, 600});
        frames(10);
        EXPECT_EQ(drawn(), (copyId < 0 ? std::vector<ObjectId>{9, HERO} : std::vector<ObjectId>{HERO}));
    }

    enterMap(1002);
    EXPECT_THAT(drawn(), ElementsAre()) << "the newcomers' map hides the hero";
}

TEST_F(ObjectLayerTest, TheArenaMovieHidesTheWorldAndWhatArrivesMeanwhile)
{
    package.goods({.id = 1}).collect({.id = 1}).pet({.id = 1}).npc({.id = 21, .mapId = TOWN, .x = 600, .y = 500});
    package.gate({.id = 31, .mapId = TOWN, .nextMapId = FIELD, .x = 900, .y = 500});
    enterWorld(TOWN, {.pet = 1});
    show({.id = 5, .row = 1});

    scene().controllerList->sceneController->updateArenaMovie(true);
    // These two arrive during the movie: they must stay out now and appear with the others
    // afterwards.
    addDrop(2, 1, {500, 600});
    addCollect(3, 1, {500, 600});
    frames(10);
    EXPECT_THAT(drawn(), ElementsAre());
    scene().controllerList->sceneController->updateArenaMovie(false);
    // HERO is there twice, for the hero and for the pet, which carries its owner's id.
    EXPECT_THAT(drawn(), testing::UnorderedElementsAre(2, 3, 5, HERO, HERO, 21, 31));
}

} // namespace

} // namespace nuvo
