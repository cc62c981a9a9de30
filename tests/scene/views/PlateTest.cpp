/*
 * Checks the name plate, the selection picture and the blood bar of scene objects: what they show,
 * where, and when they are there at all. A test shows a player or monster, then searches the
 * children of its view or plate by text, picture or type. Messages, settings and the selection
 * change a plate in place, so a test can hold on to the node and look again. Lines over the name
 * are 25 apart and close up when one of them goes.
 */
#include "data/records/GameSetting.h"
#include "data/types/ColorType.h"
#include "scene/objects/figures/TitleItemView.h"
#include "scene/views/ViewFixture.h"

namespace nuvo {

namespace {

struct PlatesTest : ViewFixture {
    // The expected lines contain text keys as they are, with values of the decorated player set
    // in: Lotus in the first, Mei in the third.
    static constexpr auto GUILD = "scene.nameWord1Lotus_FigurePlayerInfo.text3";
    static constexpr auto OATH = "scene.nameWord3Oath_OathAcceptPanel.text7";
    static constexpr auto MARRIAGE = "scene.nameWord2 Mei";

    PlatesTest()
    {
        package.title({.id = 1}).title({.id = 304}).title({.id = 2, .agentIdList = "9_9"}).monster({.id = 1});
    }

    static const TitleItemView* titleOf(const Node& plate)
    {
        // The test accepts everything, so the type alone decides. Null means that the plate has no
        // title.
        return childOf<TitleItemView>(plate, [](const Node&) { return true; });
    }
    // A plate that is switched off may still exist without a parent, so having one is not enough.
    static bool showsPlate(const BaseSceneObj& view) { return view.getNameField() && view.getNameField()->getParent(); }

    // Has something for every line of the plate, so that a test can see which of them a map or a
    // message takes away.
    const wire::User decorated{.id = 8,
                               .camp = 2,
                               .figure = {.nick = "Li", .server = 7, .guild = 5, .guildName = "Lotus", .rank = 1},
                               .title = 1,
                               .spouse = "Mei",
                               .oathPlace = 2};
};

TEST_F(PlatesTest, LinesAreStackedAndCentredOverTheName)
{
    enterWorld();
    const Node& plate = *show(decorated).getNameField();
    const Label* const name = textOf(plate, "Li");
    ASSERT_TRUE(name);
    // Widths are measured, not written down, so the expected positions hold for whatever font is
    // loaded.
    const double width = name->getSize().width;
    EXPECT_EQ(plate.getPosition(), (Point{-width / 2, 125}));
    // The rank's picture takes the place to the left and pushes the name 20 to the right. The
    // centring ignores this shift and uses the name's width alone.
    EXPECT_EQ(name->getPosition(), (Point{20, 0}));
    EXPECT_EQ(pictureOf(plate, "icon/ui_touxian1.png")->getPosition(), (Point{-20, 14}));
    // The title stands 50 above the highest line, here 75 + 50.
    EXPECT_EQ(titleOf(plate)->getPosition(), (Point{width / 2, 125}));

    const std::tuple<const char*, double, Color> lines[] = {
        {GUILD, 25, {0, 255, 0}}, {OATH, 50, {0, 255, 255}}, {MARRIAGE, 75, {240, 0, 214}}};
    for (const auto& [text, height, color] : lines) {
        const Label* const line = textOf(plate, text);
        ASSERT_TRUE(line) << text;
        // A line wider than the name starts left of it: for a name of 40 and a line of 100, at (40
        // - 100) / 2 = -30.
        EXPECT_EQ(line->getPosition(), (Point{(width - line->getSize().width) / 2, height}));
        EXPECT_EQ(line->getColor(), color);
    }
}

TEST_F(PlatesTest, TheyFollowTheFigure)
{
    enterWorld();
    const Node& plate = *show(decorated).getNameField();
    // Sends the whole figure of player 8, so a guild or rank that is not named here is taken away.
    const auto update = [&](const wire::Figure& figure, int title) {
        reply(MessageType::PLAYER_FIGURE_UPDATE, Wire().number(8).add(figure.write()).i16(title));
    };

    update({.nick = "Li Bai", .guild = 5, .guildName = "Lotus", .job = 1}, 1);
    EXPECT_TRUE(textOf(plate, "scene.nameWord1Lotus_FigurePlayerInfo.text1"));
    // Without a rank there is no picture, and the name moves back from 20 to 0.
    EXPECT_EQ(textOf(plate, "Li Bai")->getPosition(), Point{});

    update({.nick = "Li Bai", .pkMode = 1}, 1);
    // Guild and oath are now both gone, so the marriage line drops from 75 to 25 and the title
    // from 125 to 75.
    reply(MessageType::PLAYER_JIEYI_UPDATE, Wire().number(8).i8(0));
    EXPECT_EQ(textOf(plate, "Li Bai")->getColor(), ColorType::COLORRED);
    EXPECT_EQ(textOf(plate, MARRIAGE)->getPosition().y, 25);
    EXPECT_EQ(titleOf(plate)->getPosition().y, 75);

    reply(MessageType::PLAYER_MARRY_UPDATE, Wire().number(8).i8(0));
    // The name and the title are left.
    EXPECT_EQ(plate.getChildrenCount(), 2u);

    // Title 304 shows for server 1 but not for server 2, while 1 shows for server 2 as well. Title
    // 2 is bound to an agent list that does not match, and 404 is not in the package. One plate
    // goes through all rows, so titles must also disappear again.
    const struct {
        int title;
        int server;
        bool shown;
    } titles[] = {{304, 1, true}, {0, 1, false}, {304, 2, false}, {1, 2, true}, {2, 1, false}, {404, 1, false}};
    for (const auto& each : titles) {
        update({.server = each.server}, each.title);
        EXPECT_EQ(titleOf(plate) != nullptr, each.shown) << each.title;
    }
}

TEST_F(PlatesTest, DungeonsChangeWhatTheyShow)
{
    enterWorld(FIELD, {}, 91042);
    const Node* plate = show(decorated).getNameField();
    EXPECT_TRUE(textOf(*plate, "[7]Li"));
    EXPECT_EQ(plate->getChildrenCount(), 2u) << "the name and the rank";

    enterMap(FIELD, {}, 18001);
    // The plate is fetched again after each change of map, since it belongs to the view that
    // show() has just returned.
    plate = show(decorated).getNameField();
    EXPECT_EQ(pictureOf(*plate, "icon/copyRedIcon.png")->getPosition(), (Point{-22, 10}));

    enterMap(FIELD, {}, 30301);
    const SceneAttackableRole& view = show(decorated);
    plate = view.getNameField();
    EXPECT_FALSE(textOf(*plate, GUILD) || titleOf(*plate)) << "only a temporary title counts here";
    // Here the picture hangs on the view and not on the plate, so its place is the plate's own
    // position plus an offset.
    EXPECT_EQ(pictureOf(view, "icon/copyRedIcon.png")->getPosition(), plate->getPosition() + (Point{-15, 15}));

    enterMap(FIELD, {}, 30701);
    // Set before the monster is shown, which then takes Lotus, the club with the lower number,
    // although Pine comes first in the list.
    globalData.copyInfo->copyBZInfo.clubRankInfos = {{"Pine", 2}, {"Lotus", 1}};
    plate = show(wire::Monster{.id = 5, .row = 1}).getNameField();
    EXPECT_TRUE(textOf(*plate, "Lotus"));
    // A name of its own replaces the club's at once, without a frame in between.
    info().sceneMonsterList.getMonster(5)->setOwnerName("Pine");
    EXPECT_EQ(textOf(*plate, "Pine")->getPosition().y, 25);
}

TEST_F(PlatesTest, SettingsAndTheSelectionDecideWhoHasOne)
{
    enterWorld();
    const SceneAttackableRole& player = show(wire::User{.id = 8});
    const SceneAttackableRole& monster = show(wire::Monster{.id = 5, .row = 1});
    GameSetting& settings = *globalData.gameSetting;

    info().setCurrentSelectObjInfo(&monster.getObjInfo());
    EXPECT_TRUE(showsPlate(monster) && pictureOf(monster, "icon/selected3.png"));
    info().setCurrentSelectObjInfo(nullptr);
    EXPECT_FALSE(showsPlate(monster) || pictureOf(monster, "icon/selected3.png"));
    // With the setting on, a monster has its plate without being selected.
    settings.setValue(Setting::showMonsterTitle, true);
    EXPECT_TRUE(showsPlate(monster));

    // For other players the setting outweighs the selection: the picture appears, the plate does
    // not. The hero's own plate is not affected.
    settings.setValue(Setting::showOtherPlayerTitle, false);
    info().setCurrentSelectObjInfo(&player.getObjInfo());
    EXPECT_FALSE(showsPlate(player));
    EXPECT_TRUE(pictureOf(player, "icon/selected2.png"));
    EXPECT_TRUE(showsPlate(heroView()));
}

TEST_F(PlatesTest, ARidersPlateStandsAboveTheMountAlsoWhenItIsShownAgain)
{
    package.stage({.id = 1, .yoffset = 30, .picHeight = 200});
    enterWorld();
    const SceneAttackableRole& rider = show({.id = 8, .figure = {.look = {.slots = {{3, 1}}, .riding = true}}});
    EXPECT_EQ(rider.getNameField()->getPosition().y, 205);

    // Off and on again takes the plate away and puts it back, which must not reset it to 125, the
    // height for a player on foot.
    globalData.gameSetting->setValue(Setting::showOtherPlayerTitle, false);
    globalData.gameSetting->setValue(Setting::showOtherPlayerTitle, true);
    EXPECT_EQ(rider.getNameField()->getPosition().y, 205);
    // Once this message has ended the ride, the plate comes down to 125.
    reply(26008, Wire().number(8).i8(0).i8(100));
    EXPECT_EQ(rider.getNameField()->getPosition().y, 125);
}

TEST_F(PlatesTest, TheBloodBarShowsInAFightAndFollowsTheHitPoints)
{
    package.monster({.id = 2, .operateType = 10});
    enterWorld(FIELD, {.state = wire::FIGHTING});
    EXPECT_EQ(heroView().getBloodLabel()->getPosition(), (Point{-40, 113}));

    const SceneAttackableRole& monster = show({.id = 5, .row = 1, .hp = 50, .state = wire::FIGHTING});
    const Node& bar = *monster.getBloodLabel();
    const Node& fill = *pictureOf(bar, "bar/ui_sceneHpBar.jpg");
    // The monster's bar is scaled by 0.8, and so is its offset: -40 * 0.8 = -32.
    EXPECT_EQ(bar.getPosition(), (Point{-32, 100}));
    EXPECT_EQ(bar.getScaleX(), 0.8);
    // Half of 4.41, the scale of a full bar, as the monster has half of its hit points.
    EXPECT_DOUBLE_EQ(fill.getScaleX(), 2.205);

    // The same monster comes again, unhurt and not fighting. The view keeps its bar, so both
    // references stay good: the bar is only taken off the view, and its fill still follows the hit
    // points.
    addMonster({.id = 5, .row = 1});
    EXPECT_EQ(bar.getParent(), nullptr);
    EXPECT_DOUBLE_EQ(fill.getScaleX(), 4.41);

    EXPECT_FALSE(show({.id = 6, .row = 2, .state = wire::FIGHTING}).getBloodLabel()) << "it cannot be attacked";
    enterMap(FIELD, {}, 51101);
    // The monster that had a bar in the field gets none in this dungeon.
    EXPECT_FALSE(show({.id = 5, .row = 1, .state = wire::FIGHTING}).getBloodLabel());
}

} // namespace

} // namespace nuvo
