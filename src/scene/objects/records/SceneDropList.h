// The goods that lie on the ground.
#pragma once

#include "data/templates/GoodsTemplateList.h"
#include "scene/objects/records/SceneObjInfo.h"
#include "scene/objects/records/SceneObjList.h"

namespace nuvo {

class SceneServices;

enum class DropType { normal = 0, dungeonBag = 1, seenByOwnerOnly = 2 };
enum class DropState { reserved = 1, free = 2 };

class SceneDropInfo final : public SceneObjInfo {
public:
    SceneDropInfo(ObjectId id, const GoodsTemplateInfo& row)
        : SceneObjInfo(id)
        , _goodsTemplate(row)
    {
    }

    const GoodsTemplateInfo& getTemplate() const { return _goodsTemplate; }
    /// Whether the drop's own rules let the player have it. The pick-up rules also ask for room in the bag.
    bool canPick() const;

    DropType type = DropType::normal;
    DropState stateType = DropState::free;
    ObjectId ownerId = 0;
    /// False once this client has asked for it.
    bool localPickEnable = true;

private:
    const GoodsTemplateInfo& _goodsTemplate;
};

class SceneDropList final : public SceneObjList<SceneDropInfo> {
public:
    explicit SceneDropList(SceneServices& services)
        : _services(services)
    {
    }

    /// A drop whose id is listed already is not taken.
    void addDrop(Owned<SceneDropInfo> item);
    void removeDrop(ObjectId id);
    void removeOutBrostItem(const BrostRange& range);

    SceneDropInfo* getItem(ObjectId id) const { return find(id); }
    SceneDropInfo* getNearlyCanPickItem(Point point) const;

private:
    SceneServices& _services;
};

} // namespace nuvo
