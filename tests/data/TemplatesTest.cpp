/*
 * Builds packages of template rows in memory, loads them through `AllTemplates`, and checks what
 * the typed tables then answer. Bytes go from a `PackageBuilder` through `load` into `tables`, and
 * the tests read rows back from the lists inside it. A loading error comes back as text, while
 * lookups of missing ids are seen in the captured log. Later tests feed in cut, corrupted and
 * unknown data and expect a load to happen wholly or not at all. The last test needs no package:
 * it checks two plain functions at the borders of their ranges.
 */
#include "base/Random.h"
#include "data/types/ColorType.h"
#include "support/LogCapture.h"
#include "support/PackageBuilder.h"

#include <gmock/gmock.h>

namespace nuvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

struct TemplatesTest : testing::Test {
    // Returns `std::nullopt` when the package was loaded and the error text when it was refused,
    // so success is the empty answer.
    std::optional<std::string> load(Bytes bytes)
    {
        ByteArray in(std::move(bytes));
        return tables.load(in);
    }

    LogCapture log;
    // Must stand before `tables`, whose constructor is handed it: members are built in the order
    // they are declared.
    SeededRandom random{1};
    bool extImageLoaded = true;
    // The callback reads the flag each time it is called, so a test can change `extImageLoaded`
    // after loading and the rows answer by the new value.
    AllTemplates tables{random, [this] { return extImageLoaded; }};
};

// One row with id 1 in each of fifteen tables. The buff and the task also fill a list, so the test
// that cuts and corrupts this package reaches nested data as well.
PackageBuilder oneOfEach()
{
    PackageBuilder package;
    package.map({.id = 1}).copy({.id = 1}).monster({.id = 1}).npc({.id = 1}).pet({.id = 1}).partner({.id = 1});
    package.collect({.id = 1}).gate({.id = 1}).effect({.id = 1}).goods({.id = 1}).skill({.id = 1}).stage({.id = 1});
    package.title({.id = 1}).buff({.id = 1, .states = "1,8"}).task({.id = 1, .missions = {{2, 3}}});
    return package;
}

TEST_F(TemplatesTest, DecodesTheFieldsThatAreMoreThanANumber)
{
    PackageBuilder package;
    package.map({.id = 1,
                 .name = "Peak",
                 .music = "12",
                 .afkPath = "1,2|oops|3,4",
                 .safeAreas = "2,0,0,99,99|1,10,10,20,20|1,0,0,99"});
    package.monster(
        {.id = 2, .figure = {.scale = 150}, .titleId = "9", .face = 3, .rndPoints = "5,6", .operateType = 10101});
    package.npc({.id = 3, .mapId = 1}).npc({.id = 4, .figure = {.picPath = "0"}, .mapId = 1});
    package.gate({.id = 5, .mapId = 7, .nextMapId = 1});
    package.effect({.id = 6, .frames = "1,x,,3", .scale = 1500});
    package.skill({.id = 7, .coolDownTimes = "100,200"});
    ASSERT_EQ(load(package.bytes()), std::nullopt);

    const MapTemplateInfo& map = *tables.mapTemplateList.getMap(1);
    EXPECT_EQ(map.music, 12);
    EXPECT_THAT(map.afkPath, ElementsAre(Point{1, 2}, Point{3, 4}));
    // The second area is 10,10 with the size 20,20, so it ends at 30 and holds 11,29. If the last
    // two numbers were a corner, 29 would lie outside.
    EXPECT_TRUE(map.isInSafeArea({11, 29}));
    // A point on the left edge, x = 10, is not inside.
    EXPECT_FALSE(map.isInSafeArea({10, 20}));
    // Only the first area would hold this point, and its leading number is 2, not 1. The third
    // area has a number too few and counts for nothing.
    EXPECT_FALSE(map.isInSafeArea({50, 50}));
    EXPECT_EQ(tables.mapTemplateList.getMap(8), nullptr);
    EXPECT_EQ(log.count("地图数据不存在:8"), 1);

    const MonsterTemplateInfo& monster = *tables.monsterTemplateList.getMonster(2);
    // A figure's scale is in hundredths, 150 for 1.5, but an effect's is in thousandths, 1500 for
    // the same 1.5.
    EXPECT_EQ(std::tuple(monster.getPicWidth(), monster.getPicHeight(), monster.getScale()), std::tuple(80, 100, 1.5));
    EXPECT_EQ(std::tuple(monster.titleId, monster.face, monster.rndPoints),
              std::tuple(9, DirectType::rightTop, Point{5, 6}));
    EXPECT_EQ(monster.characterType, CharacterType::partner);
    EXPECT_EQ(std::tuple(monster.canBeAttack, monster.canBeSelect, monster.canBeAFKSelect, monster.showName),
              std::tuple(true, false, true, false));

    // Both NPCs stand on map 1, but the one whose picture path is "0" is left out of the scene's
    // list.
    EXPECT_THAT(tables.npcTemplateList.getNpcByScene(1), ElementsAre(tables.npcTemplateList.getNpc(3)));
    EXPECT_EQ(tables.npcTemplateList.getNpc(3)->characterType, CharacterType::npc);
    // The gate's row holds only the id of the next map. The name comes from the map table of the
    // same package.
    EXPECT_EQ(tables.gateTemplateList.getGate(5)->nextMapName, "Peak");
    // Four pieces give three frames: one of the two without a number stays as an empty frame and
    // the other is dropped.
    EXPECT_THAT(tables.effectTemplateList.getTemplateInfo(6)->frames, ElementsAre(1, std::nullopt, 3));
    EXPECT_EQ(tables.effectTemplateList.getTemplateInfo(6)->scale, 1.5);
    // Levels count from 1. Level 0, and level 3 where only two times are given, fall back to the
    // first time.
    for (const auto& [level, time] : {std::pair{0, 100}, {1, 100}, {2, 200}, {3, 100}})
        EXPECT_EQ(tables.skillTemplateList.getSkillTemplate(7)->getCoolDownTime(level), time) << level;
}

TEST_F(TemplatesTest, TheDefaultFigureStandsInOnlyWhileTheExtensionPackIsMissing)
{
    PackageBuilder package;
    package.pet({1, {.name = "Fox", .picPath = "fox", .offsetY = 5, .defaultFigure = 2}});
    package.pet({2, {.picPath = "plain", .offsetY = 9, .defaultFigure = 1}});
    package.pet({3, {.picPath = "lost", .defaultFigure = 99}});
    ASSERT_EQ(load(package.bytes()), std::nullopt);

    const CompanionTemplateInfo& fox = *tables.petTemplateList.getTemplate(1);
    EXPECT_EQ(fox.getPicPath(), "fox");
    // The row fetched before the change is asked again: picture and offset now come from figure 2,
    // while the name stays its own. Pet 3 names a default that does not exist and keeps its own
    // picture.
    extImageLoaded = false;
    EXPECT_EQ(std::tuple(fox.name, fox.getPicPath(), fox.getOffsetY()), std::tuple("Fox", "plain", 9));
    EXPECT_EQ(tables.petTemplateList.getTemplate(3)->getPicPath(), "lost");
}

TEST_F(TemplatesTest, ABrokenPackageNamesTheTableAndTheRowAndLoadsNothing)
{
    Bytes cut = PackageBuilder().map({.id = 1}).monster({.id = 1}).monster({.id = 2}).bytes();
    // One missing byte at the end is enough to break the second monster, the last row.
    cut.pop_back();
    const Bytes badCode = PackageBuilder().map({.id = 1}).effect({.id = 1, .type = EffectType{9}}).bytes();
    PackageBuilder longRow;
    // Twelve zero bytes are more than a gate's row takes, so the error is found after row 1 and
    // not in it.
    longRow.map({.id = 1}).newRow(TableType::gate).writeBytes(Bytes(12));

    for (const auto& [bytes, where] : {std::pair{cut, "table monster, row 2"},
                                       {badCode, "table effect, row 1"},
                                       {longRow.bytes(), "table gate, after row 1"}}) {
        EXPECT_THAT(load(bytes), Optional(HasSubstr(where)));
        EXPECT_EQ(log.count(where), 1);
        EXPECT_FALSE(tables.isLoaded());
        // Each of the three packages begins with a good map. It must not stay behind when a later
        // table fails.
        EXPECT_TRUE(tables.mapTemplateList.getRows().empty());
    }
}

TEST_F(TemplatesTest, EveryCutIsRefusedAndNoCorruptByteDoesHarm)
{
    const Bytes whole = oneOfEach().bytes();
    for (std::size_t place = 0; place < whole.size(); ++place) {
        // `place` stops short of the full size, so each piece lacks at least its last byte. The
        // first piece is empty and is refused too.
        EXPECT_NE(load({whole.begin(), whole.begin() + place}), std::nullopt) << place;
        // As a signed byte these are the largest value and -1, which turn a length or a count they
        // hit into an extreme one.
        for (const std::uint8_t value : {0x7F, 0xFF}) {
            Bytes corrupt = whole;
            corrupt[place] = value;
            ByteArray in(corrupt);
            // Fresh tables for each corrupt package, so that `isLoaded` tells of this load alone.
            AllTemplates other(random, [] { return true; });
            const bool refused = other.load(in).has_value();
            // A changed byte may still make a valid package, so either outcome will do, but
            // exactly one of the two must hold.
            EXPECT_NE(refused, other.isLoaded());
        }
    }
    EXPECT_EQ(load(whole), std::nullopt);
}

TEST_F(TemplatesTest, AnUnknownTableIsSkippedAndASecondPackageLeavesRowsValid)
{
    PackageBuilder package;
    package.map({.id = 1}).newRow(TableType{0}).writeString("from a later version");
    ASSERT_EQ(load(package.bytes()), std::nullopt);
    const MapTemplateInfo* row = tables.mapTemplateList.getMap(1);
    ASSERT_NE(row, nullptr);

    EXPECT_EQ(load(oneOfEach().bytes()), std::nullopt);
    // The second package has a map 1 as well. The address must stay the same, because callers may
    // hold a pointer to a row across loads.
    EXPECT_EQ(tables.mapTemplateList.getMap(1), row);
}

TEST_F(TemplatesTest, GatesGiveAShortestRoute)
{
    // A gate's id is the map it stands on and the map it leads to. Map 6 has no gate, and none leads to map 7.
    PackageBuilder package;
    for (const int id : {12, 21, 23, 34, 15, 54, 41, 46, 71})
        package.gate({id, id / 10, id % 10});
    ASSERT_EQ(load(package.bytes()), std::nullopt);

    const GateTemplateList& gates = tables.gateTemplateList;
    // By 5 it takes two gates, by 2 and 3 it would take three.
    EXPECT_THAT(gates.find(1, 4), Optional(ElementsAre(15, 54)));
    EXPECT_THAT(gates.find(3, 2), Optional(ElementsAre(34, 41, 12)));
    // Gate 46 leads to map 6, yet a map on which no gate stands is not found as a goal.
    EXPECT_EQ(gates.find(1, 6), std::nullopt);
    EXPECT_EQ(gates.find(6, 1), std::nullopt);
    EXPECT_EQ(gates.find(1, 7), std::nullopt);
}

TEST(TypeTablesTest, DirectionsOnTheAxesAndTintsAtTheEndsOfTheirStages)
{
    using enum DirectType;
    // Zero counts as positive on both axes, and y grows downwards: 0,-1 is `rightTop`, while 0,0
    // is `rightBottom`.
    for (const auto& [to, dir] : {std::pair{Point{0, 0}, rightBottom},
                                  {{1, 0}, rightBottom},
                                  {{0, 1}, rightBottom},
                                  {{-1, 0}, leftBottom},
                                  {{0, -1}, rightTop},
                                  {{-1, -1}, leftTop}})
        EXPECT_EQ(getDir({}, to), dir) << to.x << ' ' << to.y;

    EXPECT_EQ(ColorType::getFazhenEffectColor(0), std::nullopt);
    // 10 still belongs to one stage and 11 opens the next. Below 1 and above 150 there is no
    // colour.
    EXPECT_EQ(ColorType::getFazhenEffectColor(10), intToColor3b(0x56C928));
    EXPECT_EQ(ColorType::getFazhenEffectColor(11), intToColor3b(0x11C2C2));
    EXPECT_EQ(ColorType::getFazhenEffectColor(150), intToColor3b(0xE32600));
    EXPECT_EQ(ColorType::getFazhenEffectColor(151), std::nullopt);
}

} // namespace

} // namespace nuvo
