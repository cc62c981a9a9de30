// The portals of the current map. They come from the table when the map's data is ready.
#pragma once

#include "data/templates/GateTemplateList.h"
#include "scene/objects/records/SceneObjInfo.h"
#include "scene/objects/records/SceneObjList.h"

namespace nuvo {

class SceneMapList;

class SceneGateInfo final : public SceneObjInfo {
public:
    explicit SceneGateInfo(const GateTemplateInfo& row);

    const GateTemplateInfo& getTemplate() const { return _template; }
    SceneObjType getObjType() const override { return SceneObjType::gate; }
    /// The name of the map that it leads to.
    std::string getName() const override { return _template.nextMapName; }

private:
    const GateTemplateInfo& _template;
};

class SceneGateList final : public SceneObjList<SceneGateInfo> {
public:
    explicit SceneGateList(SceneMapList& maps);

    void removeGate(ObjectId id);
    /// Keeps everything when the map entered is the map left.
    void clear() override;

    /// The portal that someone at that point stands in.
    SceneGateInfo* getNearlyGate(Point point) const;

private:
    void mapDataComplete(int mapPath);
    void addGate(const GateTemplateInfo& row);

    bool _dataComplete = false;
};

} // namespace nuvo
