// The record of anything that stands on a map: who it is, where it is, where it faces, and whether it is the target.
#pragma once

#include "base/Color.h"
#include "data/records/Record.h"
#include "data/types/DirectType.h"
#include "data/types/SceneObjType.h"

namespace nuvo {

class SceneObjInfo : public Record {
public:
    static constexpr int NO_TITLE = -1;

    explicit SceneObjInfo(ObjectId id)
        : _objId(id)
    {
    }

    ObjectId getObjId() const { return _objId; }
    virtual SceneObjType getObjType() const { return SceneObjType::none; }

    /// In map pixels, with y downward.
    Point getPosition() const { return _position; }
    void setScenePos(Point value);
    DirectType getDir() const { return _dir; }
    void updateDir(DirectType value);

    bool getIsSelect() const { return _isselect; }
    /// For the scene's data root, which holds the selection.
    void setIsSelect(bool value);
    virtual bool canBeSelect() const { return true; }

    virtual std::string getName() const { return {}; }
    virtual Color getNameColor() const;
    virtual int getLevel() const { return 0; }
    virtual int getServerId() const { return 0; }
    virtual int getTitleId() const { return NO_TITLE; }

    /// Made up by the client, as the fighters of the arena movie are.
    bool isVirsual = false;

protected:
    void onDispose() override;
    /// A record's list files it by its id, so it has to leave the list first.
    void setObjId(ObjectId id) { _objId = id; }

private:
    ObjectId _objId;
    Point _position;
    DirectType _dir = DirectType::none;
    bool _isselect = false;
};

} // namespace nuvo
