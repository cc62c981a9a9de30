// The table of portals, and the routes from map to map that they make.
#pragma once

#include "data/templates/TemplateList.h"

#include <optional>

namespace nuvo {

class MapTemplateList;

struct GateTemplateInfo {
    static GateTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return templateId; }

    int templateId = 0;
    int mapId = 0;
    int nextMapId = 0;
    Point pos;
    /// A hidden gate has no figure.
    bool isHide = false;
    /// Empty when the map table lacks that map.
    std::string nextMapName;
};

class GateTemplateList : public TemplateList<GateTemplateInfo> {
public:
    const GateTemplateInfo* getGate(int id) const { return getTemplate(id); }
    std::vector<const GateTemplateInfo*> getGateByScene(int mapId) const;
    /// The gate ids of a shortest route. Nothing when there is none, or when either map has no gate.
    std::optional<std::vector<int>> find(int startMapId, int endMapId) const;

    /// Once both tables are read.
    void linkMapNames(const MapTemplateList& maps);
};

} // namespace nuvo
