// The NPCs of the current map. The server never sends them: they come from the table when the map's data is ready.
#pragma once

#include "scene/objects/records/SceneNpcInfo.h"
#include "scene/objects/records/SceneObjList.h"

namespace nuvo {

class SceneInfo;

class SceneNpcList final : public SceneObjList<SceneNpcInfo> {
public:
    explicit SceneNpcList(SceneInfo& sceneInfo);

    void removeNpc(ObjectId id);
    /// Keeps everything when the map entered is the map left.
    void clear() override;

    SceneNpcInfo* getNpc(ObjectId id) const { return find(id); }
    SceneNpcInfo* getNearlyNpc(Point point) const;

private:
    static constexpr int TICKS_PER_RELEASE = 2;

    void mapDataComplete(int mapPath);
    void addNpc(const NpcTemplateInfo& row);
    void update();
    void fleshNpcState();
    void setNpcToSubmitState(int npcId);
    void updateANpcState(int npcId);

    SceneInfo& _sceneInfo;
    ReleaseQueue<SceneNpcInfo> _waitList{TICKS_PER_RELEASE};
    bool _dataComplete = false;
};

} // namespace nuvo
