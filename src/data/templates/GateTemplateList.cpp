/*
 * Reads portal rows and searches them for routes between maps. Each gate is a one-way edge from
 * its own map to the next, and the search regroups the rows by map on every call.
 */
#include "data/templates/GateTemplateList.h"

#include "data/templates/MapTemplateList.h"

#include <map>
#include <queue>

namespace nuvo {

GateTemplateInfo GateTemplateInfo::read(ByteArray& in, const TemplateContext&)
{
    return {
        .templateId = in.readShort(),
        .mapId = in.readShort(),
        .nextMapId = in.readShort(),
        .pos = {static_cast<double>(in.readShort()), static_cast<double>(in.readShort())},
        .isHide = in.readBoolean(),
    };
}

std::vector<const GateTemplateInfo*> GateTemplateList::getGateByScene(int mapId) const
{
    return select([mapId](const GateTemplateInfo& gate) { return gate.mapId == mapId; });
}

std::optional<std::vector<int>> GateTemplateList::find(int startMapId, int endMapId) const
{
    std::map<int, std::vector<const GateTemplateInfo*>> gatesOn;
    for (const GateTemplateInfo& gate : _rows)
        gatesOn[gate.mapId].push_back(&gate);
    // This has to come before the search, whose lookups with [] add empty entries to gatesOn.
    if (!gatesOn.contains(endMapId))
        return std::nullopt;

    // Breadth first, so the gate through which a map is first entered ends a shortest route to it.
    std::map<int, const GateTemplateInfo*> enteredBy;
    // The start is not marked as entered, so equal start and end maps give a round trip, not an
    // empty route.
    for (std::queue<int> maps({startMapId}); !maps.empty() && !enteredBy.contains(endMapId); maps.pop()) {
        for (const GateTemplateInfo* gate : gatesOn[maps.front()]) {
            // emplace keeps the first gate into a map and refuses later ones, so a map is queued
            // at most once from here and cycles end.
            if (enteredBy.emplace(gate->nextMapId, gate).second)
                maps.push(gate->nextMapId);
        }
    }
    if (!enteredBy.contains(endMapId))
        return std::nullopt;

    // Walks back from the end. With gate 7 from map 1 to 2 and gate 9 from 2 to 3, find(1, 3)
    // collects 9, 7 and reverses them to 7, 9.
    std::vector<int> route;
    int mapId = endMapId;
    do {
        const GateTemplateInfo& gate = *enteredBy[mapId];
        route.push_back(gate.templateId);
        mapId = gate.mapId;
    } while (mapId != startMapId);
    std::ranges::reverse(route);
    return route;
}

void GateTemplateList::linkMapNames(const MapTemplateList& maps)
{
    for (GateTemplateInfo& gate : _rows) {
        if (const MapTemplateInfo* map = maps.getTemplate(gate.nextMapId))
            gate.nextMapName = map->name;
    }
}

} // namespace nuvo
