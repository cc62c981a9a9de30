/*
 * Builds a small game world, as tables in memory and as a temporary folder of package, maps and
 * pictures. Most rows are computed from a running number with remainders, so a few rows cover many
 * combinations, including references to pictures that do not exist. makeTables and makeGround
 * return a fresh value at each call, which a caller may change freely. getResources writes both to
 * disk together with the pictures, once, and hands out the same folder from then on.
 */
#include "fuzz/TinyWorld.h"

#include "core/PathManager.h"
#include "support/Pictures.h"

#include <filesystem>

namespace nuvo::TinyWorld {

namespace {

namespace fs = std::filesystem;

// Maps 3 and 1002 name the ground of map 1 while 1001 and 2100 name that of map 2, so the two map
// files that Resources writes are enough.
void addPlaces(PackageBuilder& tables)
{
    tables.map({.id = 1, .music = "1", .afkPath = "600,500|900,700", .safeAreas = "1,400,400,150,150"})
        .map({.id = 2, .afkPath = "700,600"})
        .map({.id = 3, .mapPath = 1, .minLevel = 50})
        .map({.id = 1001, .mapPath = 2})
        .map({.id = 1002, .mapPath = 1})
        .map({.id = 2100, .mapPath = 2});
    // The gates form loops: 1 to 2 and back, 2 to 1001 to 1, and 1 to 3 and back through a hidden
    // gate. Maps 1002 and 2100 have no gate, so walking does not lead there.
    tables.gate({.id = 1, .mapId = 1, .nextMapId = 2, .x = 1000, .y = 500})
        .gate({.id = 2, .mapId = 2, .nextMapId = 1, .x = 600, .y = 700})
        .gate({.id = 3, .mapId = 2, .nextMapId = 1001, .x = 900, .y = 500})
        .gate({.id = 4, .mapId = 1001, .nextMapId = 1, .x = 700, .y = 700})
        .gate({.id = 5, .mapId = 1, .nextMapId = 3, .x = 500, .y = 800, .isHide = true})
        .gate({.id = 6, .mapId = 3, .nextMapId = 1, .x = 800, .y = 600});
    // The ids are doubles in the shared list, hence the cast. All dungeons use map 2, and 30701
    // alone gets a league level.
    for (const double id : DUNGEONS)
        tables.copy({.id = static_cast<int>(id), .mapId = 2, .leagueLevel = id == 30701 ? 2 : 0});
}

/// `n` runs from 1 to `LAST_ROW`, and each field takes its forms by turns.
void addFigures(PackageBuilder& tables, int n)
{
    // Odd rows name picture 2, which is missing, and even rows picture 1, so both outcomes of
    // loading occur in each table that shares this figure.
    const rows::Figure figure{.picPath = concat(1 + n % 2), .offsetY = n, .defaultFigure = n % 3};
    // Row 2 gets title 1, row 8 gets title 4, and odd rows get none. Of the titles only picture 1
    // is written.
    const std::string title = n % 2 == 0 ? concat(n / 2) : "";
    const std::string points = concat(450 + 70 * n, ",600|800,500");
    const int mapId = n % 4 == 0 ? 2 : 1;
    // One entry for each row, read at n - 1. A larger LAST_ROW needs more entries here, or the
    // last rows read past the end.
    constexpr int OPERATE_TYPES[] = {0, 1, 2, 3, 4, 10, 11100, 0};

    // Rows 4 and 8 are the bosses, and by the same remainder they are the ones that stand on map
    // 2.
    tables.monster({.id = n,
                    .figure = figure,
                    .titleId = title,
                    .isBoss = n % 4 == 0,
                    .face = n % 5,
                    .sceneId = mapId,
                    .rndPoints = points,
                    .operateType = OPERATE_TYPES[n - 1]});
    tables.npc({.id = n,
                .figure = figure,
                .titleId = title,
                .mapId = mapId,
                .x = 400 + 90 * n,
                .y = 350 + n % 2 * 500,
                .rndPoints = points,
                .face = 1 + n % 2,
                .operateType = n % 5,
                .dialogue = concat("#01{5$3$0$Accept$", n, "}{3$2$0$Go$4}\n{5$1$0$Enter$1$1}{5$5$0$Close}")});
    // The last row takes the escort car's id in place of its own, so there is no pet with id 8.
    tables.pet({.id = n == LAST_ROW ? PetTemplateList::ESCORT_CAR : n, .figure = figure});
    tables.partner({.id = n, .figure = figure});
    tables.collect({.id = n,
                    .type = 1 + n / 7,
                    .collectTime = 100 * n,
                    .resetTime = n % 2,
                    .mapId = mapId,
                    .canAFK = n != 3,
                    .minLevel = n == 4 ? 50 : 1,
                    .points = points});
    tables.title({.id = n, .resouceType = TitleResourceType{n % 3}, .picture = n, .agentIdList = n == 7 ? "5_1" : ""});
    // Only rows 1 and 2 add stages, one for each kind from 2 to 7, which makes twelve in all.
    for (int kind = 2; kind <= 7 && n <= 2; ++kind)
        tables.stage({.kind = PetXiaofeiType{kind}, .id = n, .picPath = concat(n), .yoffset = 20});
}

void addRules(PackageBuilder& tables, int n)
{
    constexpr int CATEGORIES[] = {0, 270, 271, 272, 235};
    constexpr BuffEffectType BUFF_EFFECTS[] = {BuffEffectType::none, BuffEffectType::effect, BuffEffectType::scale};
    constexpr int TIMES[] = {EffectTemplateInfo::ONE_PASS, 800000000, 300};

    // Rows 4, 7 and 8 each have a type of their own and the rest have type 0. Odd rows name effect
    // 3 as the one that follows, so row 3 names itself.
    tables.effect({.id = n,
                   .picPath = 1 + n % 2,
                   .count = 3,
                   .bound = n % 2,
                   .time = TIMES[n % 3],
                   .completeEffect = n % 2 * 3,
                   .type = EffectType{n == 4   ? 2
                                      : n == 7 ? 1
                                      : n == 8 ? 3
                                               : 0},
                   .param1 = n == 7 ? 20 : 2,
                   .param2 = 40,
                   .param3 = 40});
    tables.goods({.id = n,
                  .categoryId = CATEGORIES[n % 5],
                  .bagType = n % 2 ? BagType::item : BagType::equipment,
                  .picPath = "1",
                  .quality = n % 7});
    // Attack effects run against the row number, 8 for skill 1 down to 1 for skill 8, which keeps
    // them within the effect rows only while LAST_ROW is 8.
    tables.skill({.id = n,
                  .distance = 60 * n,
                  .coolDownTimes = "500,300",
                  .isDefault = n == 1,
                  .isCopySkill = n == LAST_ROW,
                  .sound = n % 2,
                  .attackEffect = 9 - n,
                  .behitEffect = n,
                  .targetType = SkillTargetType{n < 3 ? 0 : n % 5},
                  .isShake = n % 2 == 0,
                  .bloodDelay = n,
                  .hitBackDelay = n % 3,
                  .playAction = n != 6});
    // The meaning of the effect field depends on the type: rows 2, 5 and 8 scale and hold 150, the
    // others hold their own number.
    tables.buff({.id = n,
                 .states = concat(n),
                 .priority = n % 3,
                 .effectType = BUFF_EFFECTS[n % 3],
                 .effect = n % 3 == 2 ? 150 : n});
    // Tasks 1 and 2 name themselves as the task before them, and 3 and 6 name none. The number of
    // missions must stay two, because ROW_FIELDS in the tables target spells out the row for
    // exactly that many.
    tables.task({.id = n, .acceptNpc = n, .preTaskId = n % 3, .missions = {{1 + n % 2, n % 3}, {n, 0}}});
}

// One sheet holds a picture without an action and two frames for each of three actions. For prefix
// 8 and picture 1 the names are 8_1_000.png, then 8_1_2_200.png, 8_1_2_401.png and so on.
void writeFigure(const TempFolder& folder, std::string_view look, int prefix, int picture)
{
    std::vector<std::string> frames{concat(prefix, '_', picture, "_000.png")};
    for (const int action : {2, 3, 6}) {
        for (const int frame : {200, 401})
            frames.push_back(concat(prefix, '_', picture, '_', action, '_', frame, ".png"));
    }
    writeSheet(folder, PathManager::getCharacterPath(look, picture), frames);
}

/// Pictures 1 are there and pictures 2 are missing, like all tiles.
void writePictures(const TempFolder& folder)
{
    for (const int picture : {1, 110800})
        writeFigure(folder, "player", 1, picture);
    writeFigure(folder, "monster", 8, 1);
    writeFigure(folder, "pet", 4, 1);
    writeFigure(folder, "npc", 3, 1);
    writeFigure(folder, "collect", 5, 1);
    writeSheet(folder, PathManager::getEffectPath(1), {"7_1_1000.png", "7_1_1001.png"});
    writePng(folder, PathManager::getTitlePath(1));
    writePng(folder, PathManager::getSkillNamePath(2));
}

/// Decoding the real pictures would take most of a run, so all but the font's page become one dot.
void writeInterface(const TempFolder& folder)
{
    const fs::path world = NUVO_WORLD_DIR;
    for (const char* name : {"res/data/yuyanbao.txt", "res/GameUI/ui.data", "res/GameUI/font/labelFont.fnt",
                             "res/GameUI/font/labelFont.png"})
        fs::copy_file(world / name, folder.file(name));
    // Only the names of the real pictures are used; the path relative to the world puts each dot
    // where the client looks for the picture.
    for (const auto& file : fs::directory_iterator(world / "res/GameUI/outPic"))
        writePng(folder, file.path().lexically_relative(world).string());
    writeSheet(folder, "res/GameUI/face/face", {"1.png", "2.png"});

    // Cutting at the angle brackets leaves tags and texts as separate pieces, and those that end
    // in .png are taken as frame names. No further parsing of the list is needed.
    std::vector<std::string> frames = split(readFile(world / "res/GameUI/ui.plist"), "<>");
    std::erase_if(frames, [](const std::string& piece) { return !piece.ends_with(".png"); });
    writeSheet(folder, "res/GameUI/ui", frames);
}

// The base class makes the folder before this constructor fills it.
struct Resources : TempFolder {
    Resources()
    {
        makeTables().writeTo(*this);
        for (const int path : {1, 2})
            writeMap(*this, path, makeGround());
        writePictures(*this);
        writeInterface(*this);
    }
};

} // namespace

PackageBuilder makeTables()
{
    PackageBuilder tables;
    addPlaces(tables);
    for (int n = 1; n <= LAST_ROW; ++n) {
        addFigures(tables, n);
        addRules(tables, n);
    }
    // These ids lie beyond LAST_ROW, so the loop above does not make them.
    for (const int drop : {98, 101})
        tables.effect({.id = drop, .time = 800000000});
    // Those of the event dungeons and of the arena movie.
    for (const int skill : {3901, 3902, 3940, 3961, 4113, 4131})
        tables.skill({.id = skill, .isCopySkill = skill < 4000, .attackEffect = 7, .behitEffect = 3});
    return tables;
}

// Each replacement is as long as what it replaces, which keeps the rows at their width. Rows 16 to
// 18 leave one open cell at column 20 of row 17, with '#' on all eight sides.
MapSketch makeGround()
{
    MapSketch ground = openGround(40, 30);
    ground[13].replace(18, 4, "####");
    ground[16].replace(14, 10, "~~~~.###.#");
    ground[17].replace(19, 3, "#.#");
    ground[18].replace(19, 3, "###");
    return ground;
}

// The first call pays for all the writing. The folder is shared by every later run in the process,
// so nothing may change it.
const TempFolder& getResources()
{
    static const Resources resources;
    return resources;
}

} // namespace nuvo::TinyWorld
