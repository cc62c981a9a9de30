// Loads each map's data file once and keeps it, and hands the current map's grid to the path finder.
#pragma once

#include "data/records/Record.h"
#include "scene/actions/map/SceneMapInfo.h"

#include <map>

namespace nuvo {

class LoaderResult;

class SceneMapList final : public Record {
public:
    /// Announces `sceneInfo_mapData`: at once for a map that was read before, else when its file has come.
    void loadData(int mapId);

    /// Null until the map is loaded; then valid as long as this list.
    const SceneMapInfo* getMap(int mapId) const;

    // Of the current map; 0 and false until it is loaded.
    int getMapWidth() const;
    int getMapHeight() const;
    bool mapCellIsAlpha(Point point) const;

private:
    void loadConfigComoplete(int path, const LoaderResult& result);
    void loadMapComplete(const SceneMapInfo& map);

    std::map<int, SceneMapInfo> _mapList;
};

} // namespace nuvo
