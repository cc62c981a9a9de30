// The monsters of the current map: the living, those that wait for a view, and the corpses.
#pragma once

#include "scene/objects/records/SceneMonsterInfo.h"
#include "scene/objects/records/SceneObjList.h"

namespace nuvo {

class SceneInfo;

class SceneMonsterList final : public SceneObjList<SceneMonsterInfo> {
public:
    explicit SceneMonsterList(SceneInfo& sceneInfo);

    /// A record without hit points is not taken. One that is listed under the same id is removed first.
    void addMonster(Owned<SceneMonsterInfo> info);
    void removeMonster(ObjectId id);
    void removeOutBrostMonster(const BrostRange& range);
    void clear() override;

    /// Corpses are not found.
    SceneMonsterInfo* getMonster(ObjectId id) const { return find(id); }
    /// The kind that an attack request names.
    int getMonsterServerType(ObjectId id) const;
    SceneMonsterInfo* getAFKMonsterNearPoint(Point point) const;
    SceneMonsterInfo* getCanAttackMonsterNearPoint(Point point) const;

private:
    static constexpr int TICKS_PER_RELEASE = 5;

    std::size_t countUnfiled() const override { return _deadList.size(); }
    void tick(Tick tick);
    void addToDeadList(ObjectId id);

    SceneInfo& _sceneInfo;
    ReleaseQueue<SceneMonsterInfo> _waitList{TICKS_PER_RELEASE};
    std::vector<Owned<SceneMonsterInfo>> _deadList;
};

} // namespace nuvo
