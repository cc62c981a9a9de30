// The map table, and what may be done on which map.
#pragma once

#include "data/templates/TemplateList.h"

namespace nuvo {

struct MapTemplateInfo {
    static MapTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return mapId; }

    /// The edges of a safe area are outside it.
    bool isInSafeArea(Point point) const;

    int mapId = 0;
    std::string name;
    /// The number of the folder with the map's data file and tiles. Maps may share one.
    int mapPath = 0;
    /// 0 or below for none.
    int music = 0;
    int minLevel = 0;
    int maxLevel = 0;
    /// The route that auto-fight patrols.
    Path afkPath;
    std::vector<Rect> safeAreas;
};

class MapTemplateList : public TemplateList<MapTemplateInfo> {
public:
    static constexpr int CITY_MAPID = 1001;
    /// The map of the first-login cut-scene.
    static constexpr int NEWLY_MAPID = 1002;

    /// Logs an error for an id without a row. `getTemplate` asks in silence.
    const MapTemplateInfo* getMap(int mapId) const;

    static bool canAttack(int mapId);
    static bool canPK(int mapId);
    static bool canAFK(int /*mapId*/) { return true; }
    static bool canFly(int /*mapId*/) { return true; }
    static bool canJump(int /*mapId*/) { return true; }
    static bool canToCopy(int /*mapId*/) { return true; }
    static bool isWorldBossMap(int mapId) { return mapId >= 2100 && mapId <= 2199; }
    static bool isJingyinBossMap(int mapId) { return mapId >= 2200 && mapId <= 2299; }
};

} // namespace nuvo
