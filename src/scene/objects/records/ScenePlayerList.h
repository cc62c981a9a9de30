// The players on the current map. Other players get their views a few at a time, up to a cap.
#pragma once

#include "scene/objects/records/SceneObjList.h"
#include "scene/objects/records/ScenePlayerInfo.h"

namespace nuvo {

class SceneInfo;

class ScenePlayerList final : public SceneObjList<ScenePlayerInfo> {
public:
    explicit ScenePlayerList(SceneInfo& sceneInfo);

    /// The own hero is announced at once; any other waits its turn. A record of the same id is removed first.
    void addPlayer(Owned<ScenePlayerInfo> player);
    void removePlayer(ObjectId id);
    void clear() override;
    /// Sets the cap for the current map.
    void updateTotalShowCount();

    ScenePlayerInfo* getPlayer(ObjectId id) const { return find(id); }
    // Among all other players, shown or waiting.
    ScenePlayerInfo* getNearlyCanattackPlayer(Point point) const;
    ScenePlayerInfo* getAFKPlayerNearPoint(Point point) const;

    /// Mounts or dismounts the own hero and tells the server. Dismounting is never refused.
    void doRider(bool value, bool isTip = true);

    Weak<SelfScenePlayerInfo> selfPlayer;

private:
    static constexpr int TICKS_PER_RELEASE = 20;
    static constexpr int USUAL_CAP = 10;

    void tick();
    ScenePlayerInfo* getAPlayerShowInWaiting();
    bool mayMount(bool isTip) const;
    void riderUpDownHandler(bool value) { doRider(value, false); }
    void propertyUpdateHandler();

    SceneInfo& _sceneInfo;
    ReleaseQueue<ScenePlayerInfo> _waitList{TICKS_PER_RELEASE};
    /// The own hero counts, so that up to `_totalShowCount` others are shown.
    int _showCount = 0;
    int _totalShowCount = USUAL_CAP;
};

} // namespace nuvo
