/*
 * Turns a map id into its parsed data file. `loadData` goes straight to `loadMapComplete` for a
 * stored map; otherwise the loader's answer passes through `loadConfigComoplete`, which parses,
 * checks and stores it first. The store is keyed by path number, so map ids that share a path
 * share one entry.
 */
#include "scene/actions/map/SceneMapList.h"

#include "base/Log.h"
#include "core/PathManager.h"
#include "data/records/GlobalData.h"
#include "data/templates/AllTemplates.h"
#include "native/LoaderManager.h"
#include "scene/actions/map/AStar.h"

namespace nuvo {

void SceneMapList::loadData(int mapId)
{
    const MapTemplateInfo* row = globalData.allTemplates->mapTemplateList.getMap(mapId);
    if (!row)
        return;
    if (const SceneMapInfo* map = getMap(mapId)) {
        loadMapComplete(*map);
        return;
    }

    const std::string file = PathManager::getMapConfigPath(row->mapPath);
    const auto complete = bindWeak(this, &SceneMapList::loadConfigComoplete, row->mapPath);
    // The callback holds its own copy of `file`, because it may run after this method has
    // returned, and gives up the quote only after `complete` has dealt with the result.
    globalManager.loaderManager->getBinary(file, [complete, file](const LoaderResult& result) {
        complete(result);
        globalManager.loaderManager->removeAQuote(file);
    });
}

const SceneMapInfo* SceneMapList::getMap(int mapId) const
{
    const MapTemplateInfo* row = globalData.allTemplates->mapTemplateList.getTemplate(mapId);
    const auto found = row ? _mapList.find(row->mapPath) : _mapList.end();
    return found != _mapList.end() ? &found->second : nullptr;
}

int SceneMapList::getMapWidth() const
{
    const SceneMapInfo* map = getMap(globalData.currentMapId);
    return map ? map->width : 0;
}

int SceneMapList::getMapHeight() const
{
    const SceneMapInfo* map = getMap(globalData.currentMapId);
    return map ? map->height : 0;
}

bool SceneMapList::mapCellIsAlpha(Point point) const
{
    const SceneMapInfo* map = getMap(globalData.currentMapId);
    return map && map->isAlpha(point);
}

// Two requests for one file can overlap. The later answer finds the map stored and stops there, so
// pointers handed out by `getMap` never see their map overwritten.
void SceneMapList::loadConfigComoplete(int path, const LoaderResult& result)
{
    // The loader has logged a file that it could not read.
    if (!result.ok() || _mapList.contains(path))
        return;

    ByteArray in = result.getData();
    SceneMapInfo map;
    map.initData(in);
    if (map.path != path)
        in.fail(concat("it names the path number ", map.path));
    // The reference passed on is to the stored map, not to the local one that was moved from.
    if (in.ok())
        loadMapComplete(_mapList[path] = std::move(map));
    else
        logLine("The map file ", PathManager::getMapConfigPath(path), " is corrupt: ", in.error());
}

void SceneMapList::loadMapComplete(const SceneMapInfo& map)
{
    // A map may arrive when the hero is already on another one, and its grid must not replace the
    // current one. The path finder is set before the event, so listeners can use it.
    if (map.path == globalData.currentMapPath)
        globalManager.astar->setSource(map.gridSource);
    dispatchEvent(GlobalEventType::sceneInfo_mapData, map.path);
}

} // namespace nuvo
