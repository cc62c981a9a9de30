/*
 * Checks how map grids are read, shared and passed to the path finder, how the camera follows its
 * focus, and how picture tiles load under the view. Loading takes frames: a test asks for a map or
 * moves the view, runs some frames, then looks at the result. The path finder takes its grid from
 * the map that globalData names as current, so enter sets that before it loads. The tile tests
 * move the camera, let the controller update the tile list, and count cache references to see
 * which loads have begun.
 */
#include "scene/actions/map/LibMapController.h"
#include "scene/actions/map/LibMapList.h"
#include "scene/actions/map/LibMapPieceData.h"
#include "scene/actions/map/LibMapViewport.h"
#include "scene/actions/map/SceneMapList.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/Probe.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace nuvo {

namespace {

// Map 3 has mapPath 1 and so shares the file of map 1. The sketch is 3 by 2 cells of 40 pixels,
// 120 by 80 in all: '#' blocks, while '~' can be walked on but counts as alpha.
struct MapCacheTest : testing::Test, TestServices {
    MapCacheTest()
    {
        load(PackageBuilder().map({.id = 1}).map({.id = 2}).map({.id = 3, .mapPath = 1}));
        writeMap(folder, 1, {".#~", "..."});
    }

    void enter(int mapId)
    {
        globalData.currentMapId = mapId;
        globalData.currentMapPath = globalData.allTemplates->mapTemplateList.getMap(mapId)->mapPath;
        maps.loadData(mapId);
    }

    LogCapture log;
    SceneMapList maps;
    // Listens to maps, so it must be declared after it.
    Probe announced{maps, GlobalEventType::sceneInfo_mapData};
};

TEST_F(MapCacheTest, ReadsAFileOnceForAllMapsThatShareIt)
{
    enter(1);
    enter(1);
    EXPECT_EQ(maps.getMap(1), nullptr);
    EXPECT_FALSE(maps.mapCellIsAlpha({100, 20}));
    frames(2);
    EXPECT_EQ(announced.calls, 1);
    EXPECT_EQ(std::pair(maps.getMapWidth(), maps.getMapHeight()), std::pair(120, 80));
    EXPECT_TRUE(maps.mapCellIsAlpha({100, 20}));

    // No frames run here: the file is already in memory, so the announcement comes within the
    // call.
    enter(3);
    EXPECT_EQ(announced.calls, 2);
    EXPECT_EQ(maps.getMap(3), maps.getMap(1));

    maps.loadData(9);
    EXPECT_EQ(log.count("地图数据不存在:9"), 1);
}

TEST_F(MapCacheTest, AGridLineBelongsToTheCellBeforeItButNotForThePathFinder)
{
    enter(1);
    frames(2);
    const SceneMapInfo& map = *maps.getMap(1);
    // A coordinate on a line rounds down to the cell before it: x = 40 is still column 0, 40.5 is
    // column 1, and 0 falls outside. So (120, 80) is the last cell, and the huge values must be
    // refused rather than wrapped into a valid index.
    for (const auto& [point, walkable] : {std::pair{Point{40, 40}, true},
                                          {{40.5, 40}, false},
                                          {{0, 60}, false},
                                          {{20, 0}, false},
                                          {{120, 80}, true},
                                          {{121, 80}, false},
                                          {{-1e300, 1e300}, false}})
        EXPECT_EQ(map.isCanWalk(point), walkable) << point.x << ' ' << point.y;
    // Despite its name, isScenePosEmpty answers true for a blocked cell. Here x = 40 counts as
    // column 1, the '#', and x = 80 as column 2, the '~'.
    EXPECT_TRUE(astar.isScenePosEmpty({40, 20}));
    EXPECT_FALSE(astar.isScenePosEmpty({80, 20}));
}

TEST_F(MapCacheTest, OnlyTheCurrentMapsGridGoesToThePathFinder)
{
    writeMap(folder, 2, {"#"});
    enter(2);
    enter(1);
    frames(2);
    // The third announcement, after one for each file read. Map 1 is still current, so the '#' of
    // map 2 must not reach the path finder, where (20, 20) stays open.
    maps.loadData(2);
    EXPECT_EQ(announced.calls, 3);
    EXPECT_FALSE(astar.isScenePosEmpty({20, 20}));
}

TEST_F(MapCacheTest, ABrokenFileIsRefusedAndThePathFinderKeepsItsGrid)
{
    enter(1);
    frames(2);
    const Bytes sound = mapFile(2, {"##", "##"});
    Bytes negativeCounts = sound;
    // Overwrites four bytes with ones, which read as -1 in a signed 32-bit field.
    std::fill_n(negativeCounts.begin() + 12, 4, 0xFF);

    const std::string file = PathManager::getMapConfigPath(2);
    int refusals = 0;
    // Whole files, but of a grid wider or higher than any map: the path finder would need gigabytes for the largest.
    const int beyond = SceneMapInfo::MAX_GRID_SIDE + 1;
    // In order: one byte short, three bytes in all, no cells, negative counts, the id of another
    // map, too wide, too high. A refused file is not kept, so each round reads again and logs one
    // more line. The sketches that have cells block (20, 20), so a grid that slipped through would
    // show below.
    for (const Bytes& bytes :
         {Bytes(sound.begin(), sound.end() - 1), Bytes(3), mapFile(2, {}), negativeCounts, mapFile(1, {"#"}),
          mapFile(2, {std::string(beyond, '#')}), mapFile(2, MapSketch(beyond, "#"))}) {
        folder.write(file, bytes);
        enter(2);
        frames(2);
        EXPECT_EQ(log.count(file), ++refusals);
        EXPECT_EQ(maps.getMap(2), nullptr);
    }
    EXPECT_EQ(announced.calls, 1);
    EXPECT_FALSE(astar.isScenePosEmpty({20, 20}));

    writeMap(folder, 2, openGround(SceneMapInfo::MAX_GRID_SIDE, SceneMapInfo::MAX_GRID_SIDE));
    enter(2);
    frames(2);
    EXPECT_EQ(announced.calls, 2);
    // One pixel inside the last cell, as the path finder would count the edge itself as the next
    // cell.
    const double farCorner = SceneMapInfo::MAX_GRID_SIDE * GRID_SIZE - 1;
    EXPECT_FALSE(astar.isScenePosEmpty({farCorner, farCorner}));
}

TEST(CameraTest, FollowsItsFocusOutOfTheDeadZoneAndKeepsInsideTheMap)
{
    LibMapViewport camera({3000, 2000}, {}, {100, 80}, {960, 640});
    // The first call leaves the focus at 100 and 80 from the corner: 1500 - 100 = 1400. After that
    // the dead zone sits mid-view, x from 430 to 530, so the same focus gives 1500 - 430 = 1070.
    // At 1560 the focus is 490 into the view and nothing moves; at 1620 the corner becomes 1620 -
    // 530 = 1090. The last row is clamped to 3000 - 960 = 2040 and to 0.
    const std::pair<Point, Point> moves[] = {
        {{1500, 930}, {1400, 850}}, {{1500, 930}, {1070, 650}}, {{1560, 930}, {1070, 650}},
        {{1620, 930}, {1090, 650}}, {{9000, -50}, {2040, 0}},
    };
    for (const auto& [focus, corner] : moves) {
        camera.setFocusPoint(focus);
        EXPECT_EQ(camera.getViewRect(), (Rect{corner.x, corner.y, 960, 640})) << focus.x;
    }

    // With a map smaller than the view the far limit wins over zero: 800 - 960 = -160 and 600 -
    // 640 = -40.
    camera.setMapSize({800, 600});
    camera.setFocusPoint({400, 300});
    EXPECT_EQ(camera.getViewRect(), (Rect{-160, -40, 960, 640}));
}

struct TilesTest : testing::Test, TestServices {
    TilesTest()
    {
        globalData.currentMapPath = 1;
        tiles.init();
    }

    void lookAt(Point corner)
    {
        camera.setViewRect(corner);
        controller.update();
    }

    // References the cache holds on a tile's picture; 1 means that its load was started and is
    // still held.
    int quotes(int row, int col) const { return cache->getQuoteCount(PathManager::getMapPiecePath(1, row, col)); }

    LogCapture log;
    int entries = 0;
    LibMapList tiles{layers->mapContainer, [this] { ++entries; }};
    LibMapViewport camera{{5000, 5000}, {}, {100, 80}, {960, 640}};
    LibMapController controller{tiles, camera};
};

TEST_F(TilesTest, LoadOneATickUnderTheViewAndFillTheirSquare)
{
    writePng(folder, PathManager::getMapPiecePath(1, 1, 2));
    lookAt({1000.5, 700.4});
    EXPECT_EQ(layers->sceneObjContainer.getPosition(), (Point{-1000, 700}));
    EXPECT_EQ(layers->mapMiddleContainer.getPosition(), Point{});
    EXPECT_EQ(layers->mapContainer.getChildrenCount(), 6U);

    int started = 0;
    // Tiles are 512 pixels wide and high, so a view from (1000, 700) to (1960, 1340) touches
    // columns 1 to 3 and rows 1 to 2. One load starts per frame, row by row.
    for (const auto& [row, col] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}) {
        frames();
        EXPECT_EQ(quotes(row, col), 1);
        EXPECT_EQ(cache->getTotalQuoteCount(), ++started);
    }
    frames(20);
    const Sprite& tile = tiles.getPiece(1, 2)->getSprite();
    // World y points up. Column 2 starts at 1024 - 1000 = 24, and row 1 at 512 - 700 = -188, which
    // is 640 + 188 = 828.
    EXPECT_EQ(tile.convertToWorldSpace({0, tile.getSize().height}), (Point{24, 828}));
    EXPECT_EQ(tile.convertToWorldSpace({tile.getSize().width, 0}), (Point{536, 316}));

    // Column 1 ends at 1024 and leaves the view. Its piece is detached but kept, so coming back
    // attaches it again without a second reference.
    lookAt({1100, 750});
    EXPECT_EQ(tiles.getPiece(1, 1)->getSprite().getParent(), nullptr);
    lookAt({1000, 700});
    frames(5);
    EXPECT_EQ(tiles.getPiece(1, 1)->getSprite().getParent(), &layers->mapContainer);
    EXPECT_EQ(quotes(1, 1), 1);
}

TEST_F(TilesTest, StayForTheSamePictureAndGoForAnother)
{
    lookAt({});
    // Two of the four tiles have started loading and two still wait. The later clear must release
    // the former and cancel the latter.
    frames(2);
    globalData.preMapPath = 1;
    tiles.clear(false);
    EXPECT_EQ(layers->mapContainer.getChildrenCount(), 4U);

    globalData.currentMapPath = 2;
    tiles.clear(false);
    frames(5);
    EXPECT_EQ(layers->mapContainer.getChildrenCount(), 0U);
    EXPECT_EQ(cache->getTotalQuoteCount(), 0);
    lookAt({});
    EXPECT_EQ(layers->mapContainer.getChildrenCount(), 4U);
}

TEST_F(TilesTest, TheVeilEndsOnceThirtyTicksAfterTheLastStart)
{
    tiles.loadAllMaps();
    frames(20);
    // Starts the count anew, so the first start's thirtieth tick passes without a call.
    tiles.loadAllMaps();
    frames(29);
    EXPECT_EQ(entries, 0);
    frames();
    EXPECT_EQ(entries, 1);
    frames(60);
    EXPECT_EQ(entries, 1);
}

} // namespace

} // namespace nuvo
