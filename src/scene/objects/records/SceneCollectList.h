// The collectables of the current map.
#pragma once

#include "scene/objects/records/SceneCollectInfo.h"
#include "scene/objects/records/SceneObjList.h"

namespace nuvo {

class SceneInfo;

class SceneCollectList final : public SceneObjList<SceneCollectInfo> {
public:
    explicit SceneCollectList(SceneInfo& sceneInfo);

    /// A record whose id is listed already is not taken.
    void addCollect(Owned<SceneCollectInfo> item);
    void removeCollect(ObjectId id);
    void removeOutBrostCollect(const BrostRange& range);
    void clear() override;

    /// Marks one that grows back as gathered, until the server removes it.
    void setCollectClientFlag(ObjectId id);
    /// The server has refused a gathering.
    void setCollectClientFlagFalse(ObjectId id, int reason);

    SceneCollectInfo* getCollect(ObjectId id) const { return find(id); }
    // Among those that the own hero may gather.
    SceneCollectInfo* getSelectCollectNearPoint(Point point) const;
    SceneCollectInfo* getNearlyCollectByTemplateId(int templateId, Point point) const;

private:
    static constexpr int TICKS_PER_RELEASE = 2;

    void update();
    bool heroCanCollect(const SceneCollectInfo& item) const;

    SceneInfo& _sceneInfo;
    ReleaseQueue<SceneCollectInfo> _waitList{TICKS_PER_RELEASE};
};

} // namespace nuvo
