/*
 * Looks up route points by index, giving nothing when the route is empty.
 */
#include "scene/objects/records/AFKInfo.h"

#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

void AFKInfo::initAfkPath()
{
    clearAfkPath();
    if (const MapTemplateInfo* map = tables().mapTemplateList.getMap(globalData.currentMapId))
        _afkPath = map->afkPath;
}

std::optional<Point> AFKInfo::pointAt(std::size_t index) const
{
    if (_afkPath.empty())
        return std::nullopt;
    // With three points, index 5 gives point 2; an empty route would make `size() - 1` wrap.
    return _afkPath[std::min(index, _afkPath.size() - 1)];
}

} // namespace nuvo
