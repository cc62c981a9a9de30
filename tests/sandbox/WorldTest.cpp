// Reads the sandbox's resource folder with the client's own readers.
#include "sandbox/pack/World.h"

#include "base/Random.h"
#include "base/Text.h"
#include "data/templates/AllTemplates.h"
#include "data/types/AnimaInfoList.h"
#include "sandbox/pack/Content.h"
#include "scene/actions/map/AStar.h"
#include "scene/actions/map/SceneMapInfo.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nuvo::sandbox {

namespace {

using namespace AnimaInfoList;
using Animations = std::initializer_list<CharacterAnimaInfo>;

// Checks that the tables, sheets, sounds and maps of the built sandbox fit together, so that what
// one names another holds. Before a test the template package is loaded into tables; the tests
// then walk the rows and look up the sheet, effect, file or path that a row needs. Sheets go into
// the engine, where their frames are found by name. The map test also reads the JSON sources,
// which add places to those of the templates. Two further tests run the builder itself.
class WorldTest : public testing::Test {
protected:
    void SetUp() override
    {
        ByteArray package = read(AllTemplates::PACKAGE_PATH);
        ASSERT_EQ(tables.load(package), std::nullopt);
    }

    ByteArray read(std::string_view path) const { return ByteArray(files.read(path).value_or(Bytes())); }
    void expectFile(const std::string& path) const { EXPECT_TRUE(files.read(path)) << path; }

    void expectFrames(const std::string& sheet, const std::vector<std::string>& names)
    {
        ASSERT_TRUE(addSheet(engine, sheet)) << sheet;
        // A frame needs a clear margin on all four sides. In a picture 100 wide, a corner at 3
        // passes with a rect of 96 and fails with 97, since 3 + 97 reaches the edge.
        for (const std::string& name : names) {
            const FrameHandle frame = engine.spriteFrames.find(name);
            ASSERT_TRUE(frame) << name;
            // Painting that reaches the edge of the untrimmed picture has been cut off there.
            EXPECT_TRUE(frame->corner.x > 0 && frame->corner.x + frame->rect.width < frame->size.width
                        && frame->corner.y > 0 && frame->corner.y + frame->rect.height < frame->size.height)
                << name;
        }
    }

    void expectFigure(std::string_view folder, int prefix, const std::string& picture, Animations animations)
    {
        std::vector<std::string> names;
        // An animation without a sourceValue has neither the action nor its underscore in the
        // name. With prefix 8, picture p and the action walk, the names begin with 8_p_walk_;
        // without an action, with 8_p_.
        for (const CharacterAnimaInfo& anima : animations) {
            const std::string action = anima.sourceValue.empty() ? "" : concat(anima.sourceValue, '_');
            for (int place = 0; place < anima.getFrameCount(); ++place)
                names.push_back(concat(prefix, '_', picture, '_', action, anima.getFrameEntry(place)));
        }
        expectFrames(concat("res/image/", folder, '/', picture, ".plist"), names);
    }

    void expectPlayerLayer(const std::string& picture)
    {
        expectFigure("player", 1, picture, {stand1, stand2, walk1, walk2, attack1, hitDown});
    }

    /// 0 names none.
    void expectEffect(int id) const { EXPECT_TRUE(id == 0 || tables.effectTemplateList.getTemplate(id)) << id; }

    /// A monster or an NPC that borrows its figure names a row of another table.
    void expectBorrowedFigure(CharacterType type, const std::string& picture) const
    {
        // A picture that is not a number becomes -1, so the failure shows up as a missing row. A
        // type other than these four also fails.
        const int id = parseInt(picture).value_or(-1);
        EXPECT_TRUE((type == CharacterType::partner && tables.partnerTemplateList.getTemplate(id))
                    || (type == CharacterType::pet && tables.petTemplateList.getTemplate(id))
                    || (type == CharacterType::effect && tables.effectTemplateList.getTemplate(id))
                    || (type == CharacterType::collect && tables.collectTemplateList.getTemplate(id)))
            << picture;
    }

    /// Every point of a map that somebody stands on or walks to.
    Path placesOn(const MapTemplateInfo& map, const Json& source) const
    {
        Path places = map.afkPath;
        for (const Json& spots : source.at("spots"))
            std::ranges::copy(toPath(spots), std::back_inserter(places));
        // An NPC adds two points: where it stands and rndPoints, which is a single point here.
        for (const NpcTemplateInfo* npc : tables.npcTemplateList.getNpcByScene(map.mapId))
            places.insert(places.end(), {Point(npc->sceneX, npc->sceneY), npc->rndPoints});
        for (const GateTemplateInfo* gate : tables.gateTemplateList.getGateByScene(map.mapId))
            places.push_back(gate->pos);
        // An arrival lies on the map that the gate leads to, so the gates are searched by their
        // target and not by their own map.
        for (const Json& gate : contentTable("gates")) {
            if (gate.at("nextMapId") == map.mapId)
                places.push_back(toPoint(gate.at("server").at("arrival")));
        }
        for (const auto& [table, mapField, points] :
             {std::tuple{"monsters", "sceneId", "rndPoints"}, {"collectables", "mapId", "points"}}) {
            for (const Json& row : contentTable(table)) {
                if (row.value(mapField, 0) == map.mapId)
                    std::ranges::copy(toPath(row.at(points)), std::back_inserter(places));
            }
        }
        return places;
    }

    ResourceFiles files{NUVO_WORLD_DIR};
    CountingRenderer renderer;
    RecordingAudio audio;
    // The engine is given the three members above it, and tables the random one, so the order of
    // declaration must stay.
    Engine engine{renderer, audio, files};
    SeededRandom random{1};
    AllTemplates tables{random, [] { return true; }};
};

TEST_F(WorldTest, EveryFigureHasTheFramesOfItsAnimations)
{
    for (const auto& row : tables.monsterTemplateList.getRows()) {
        if (row.characterType == CharacterType::monster)
            expectFigure("monster", 8, row.getPicPath(), {monsterStand, monsterWalk, monsterAttack, monsterHitDown});
        else
            expectBorrowedFigure(row.characterType, row.getPicPath());
    }
    for (const auto& row : tables.npcTemplateList.getRows()) {
        if (row.characterType == CharacterType::npc)
            expectFigure("npc", 3, row.getPicPath(), {npcStand});
        else if (row.characterType == CharacterType::monster)
            expectFigure("monster", 8, row.getPicPath(), {stand1});
        else
            expectBorrowedFigure(row.characterType, row.getPicPath());
    }
    for (const auto& row : tables.petTemplateList.getRows()) {
        expectFigure("pet", 4, row.getPicPath(), {petStand, petWalk});
        // The escort's cart does not attack, so its sheet is not asked for those frames.
        if (row.key() != PetTemplateList::ESCORT_CAR)
            expectFigure("pet", 4, row.getPicPath(), {petAttack});
    }
    for (const auto& row : tables.partnerTemplateList.getRows())
        expectFigure("pet", 4, row.getPicPath(), {petStand, petWalk, petAttack});
    for (const auto& row : tables.collectTemplateList.getRows())
        expectFigure("collect", 5, row.picPath, {collectStand});
}

TEST_F(WorldTest, EveryLookOfAPlayerHasItsSheetOrEffect)
{
    expectPlayerLayer("110800");
    expectPlayerLayer("120800");
    for (const auto& row : tables.goodsTemplateList.getRows()) {
        if (!row.picPath.empty())
            expectPlayerLayer(row.picPath);
    }
    for (const auto& row : tables.xiaofeiTemplateList.getRows()) {
        if (row.kind == PetXiaofeiType::ZUOQI) {
            // This kind needs two of the six animations, so expectPlayerLayer would ask too much.
            expectFigure("player", 1, row.picPath, {stand2, walk2});
        } else if (row.kind == PetXiaofeiType::CHIBANG) {
            expectPlayerLayer(row.picPath);
        } else if (row.kind == PetXiaofeiType::SHENBING && !tables.effectTemplateList.getTemplate(row.picNumber)) {
            // With no effect under its number, the row stands for two sheets whose names follow
            // it: 500 would give 501 and 502.
            expectPlayerLayer(concat(row.picNumber + 1));
            expectPlayerLayer(concat(row.picNumber + 2));
        } else {
            expectEffect(row.picNumber);
        }
    }
}

TEST_F(WorldTest, EveryEffectPictureAndSoundThatIsNamedExists)
{
    for (const auto& row : tables.effectTemplateList.getRows()) {
        std::vector<std::string> names;
        // The number in the name starts from 999: frame 1 is picture 1000, and a place with no
        // frame asks for 999.
        for (const std::optional<int> frame : row.frames)
            names.push_back(concat("7_", row.picPath, '_', 999 + frame.value_or(0), ".png"));
        expectFrames(concat("res/image/effects/", row.picPath, ".plist"), names);
        expectEffect(row.completeEffect);
    }
    // These ids are asked for by number here, so they must have rows even if no other table names
    // them.
    for (const int id : {1, 2, 5, 6, 7, 98, 99, 101, 102})
        expectEffect(id);
    // The field is an effect's id only for rows of that type; for the others 0 is passed, which
    // expectEffect accepts.
    for (const auto& row : tables.buffStateTemplateList.getRows())
        expectEffect(row.effectType == BuffEffectType::effect ? row.effect : 0);
    for (const auto& row : tables.titleTemplateList.getRows()) {
        expectEffect(row.resouceType == TitleResourceType::effect ? row.picture : 0);
        if (row.resouceType == TitleResourceType::picture)
            expectFile(concat("res/image/title/", row.picture, ".png"));
    }
    for (const auto& row : tables.skillTemplateList.getRows()) {
        expectEffect(row.attackEffect);
        expectEffect(row.behitEffect);
        expectFile(concat("res/image/skill/", row.templateId, ".png"));
        expectFile(concat("res/image/skillName/", row.templateId, ".png"));
        // A skill may have no sound, written as 0. A map has no such exception below and must have
        // its music.
        if (row.sound != 0)
            expectFile(concat("res/music/", row.sound, ".mp3"));
    }
    for (const auto& row : tables.mapTemplateList.getRows())
        expectFile(concat("res/music/", row.music, ".mp3"));
}

TEST_F(WorldTest, EveryPlaceOfEveryMapIsInTheOpenAndCanBeWalkedTo)
{
    // Each file has to find its row below, so equal counts mean that no row is left without a
    // file, as long as ids are not repeated.
    EXPECT_EQ(contentFiles("maps/").size(), tables.mapTemplateList.getRows().size());
    for (const ContentFile& file : contentFiles("maps/")) {
        const Json source = file.parse();
        const MapTemplateInfo* row = tables.mapTemplateList.getTemplate(source.at("id"));
        ASSERT_TRUE(row) << file.path;
        const std::string folder = concat("res/image/map/", row->mapPath, '/');
        ByteArray data = read(folder + "data.txt");
        SceneMapInfo map;
        map.initData(data);
        ASSERT_TRUE(data.ok()) << data.error();
        // Looks for the last tile only. With a height of 1024 and a width of 1536 its name is
        // 1_2.jpg; without the minus one it would be 2_3.jpg, past the end.
        expectFile(concat(folder, (map.height - 1) / 512, '_', (map.width - 1) / 512, ".jpg"));

        AStar astar;
        astar.setSource(map.gridSource);
        // The search starts from the map's entry each time, so a walkable place that is walled off
        // fails as well.
        for (const Point place : placesOn(*row, source)) {
            EXPECT_TRUE(map.isCanWalk(place) && !map.isAlpha(place)
                        && astar.findPath(toPoint(source.at("entry")), place))
                << file.path << ' ' << place.x << ',' << place.y;
        }
        // Rows are compared by address, which skips the map itself. As the outer loop takes each
        // map in turn, both directions of a pair are checked.
        for (const auto& other : tables.mapTemplateList.getRows())
            EXPECT_TRUE(&other == row || tables.gateTemplateList.find(row->mapId, other.mapId)) << other.name;
    }
}

TEST(WorldBuilderTest, TheSameSourcesGiveTheSameBytes)
{
    const TempFolder folder;
    ASSERT_TRUE(buildWorld(folder.path()));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(NUVO_WORLD_DIR)) {
        const std::string name = entry.path().lexically_relative(NUVO_WORLD_DIR);
        EXPECT_TRUE(entry.is_directory() || folder.read(name) == readFile(entry.path())) << name;
    }
}

TEST(WorldBuilderTest, AFolderThatCannotBeWrittenIsAFailure)
{
    const TempFolder folder;
    // A file stands where the folder should be, which fails whatever the user's rights are.
    folder.write("taken", "by a file");
    const LogCapture log;
    EXPECT_FALSE(buildWorld(folder.file("taken")));
    EXPECT_GT(log.count("cannot write"), 0);
}

} // namespace

} // namespace nuvo::sandbox
