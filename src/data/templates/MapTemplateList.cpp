/*
 * Reads map rows and answers what a map allows. Safe areas and the patrol route come out of texts,
 * while the attack and PK rules rest on fixed map ids and not on the rows.
 */
#include "data/templates/MapTemplateList.h"

#include "base/Log.h"
#include "data/templates/RowFields.h"

namespace nuvo {

namespace {

std::vector<Rect> readSafeAreas(ByteArray& in)
{
    constexpr int RECTANGLE = 1;
    std::vector<Rect> areas;
    // "1,10,20,30,40" becomes the rectangle {10, 20, 30, 40}. The leading number is the shape, and
    // entries of another shape or another count of numbers are skipped.
    for (const std::string& entry : split(in.readString(), "|")) {
        const std::vector<int> whole = parseNumbers(entry);
        // Rect gets doubles because braces do not allow an int variable to narrow into a double.
        const std::vector<double> numbers(whole.begin(), whole.end());
        if (numbers.size() == 5 && whole[0] == RECTANGLE)
            areas.push_back({numbers[1], numbers[2], numbers[3], numbers[4]});
    }
    return areas;
}

} // namespace

MapTemplateInfo MapTemplateInfo::read(ByteArray& in, const TemplateContext&)
{
    return {
        .mapId = in.readInt(),
        .name = in.readString(),
        .mapPath = in.readInt(),
        .music = readNumberText(in),
        .minLevel = in.readShort(),
        .maxLevel = in.readShort(),
        .afkPath = readPoints(in),
        .safeAreas = readSafeAreas(in),
    };
}

bool MapTemplateInfo::isInSafeArea(Point point) const
{
    return std::ranges::any_of(safeAreas, [point](const Rect& area) {
        return point.x > area.x && point.x < area.maxX() && point.y > area.y && point.y < area.maxY();
    });
}

const MapTemplateInfo* MapTemplateList::getMap(int mapId) const
{
    // The caller still gets null for an unknown id; the log line is the only difference from
    // getTemplate.
    const MapTemplateInfo* row = getTemplate(mapId);
    if (!row)
        logLine("地图数据不存在:", mapId);
    return row;
}

bool MapTemplateList::canAttack(int mapId)
{
    constexpr int CONTEST_WAITING_MAPID = 9101;
    return mapId != CITY_MAPID && mapId != CONTEST_WAITING_MAPID;
}

bool MapTemplateList::canPK(int mapId)
{
    static constexpr int PK_MAPS[] = {1200, 1201, 1202, 1203, 1211, 1501, 1711, 1712, 1713, 1714, 1715,
                                      1721, 1722, 1723, 1724, 1725, 1800, 2001, 3061, 3071, 3091, 9102};
    // The binary search needs PK_MAPS in ascending order, so a new id must go in at its sorted
    // place.
    return std::ranges::binary_search(PK_MAPS, mapId);
}

} // namespace nuvo
