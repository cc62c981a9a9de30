// The records of another player and of the own hero.
#pragma once

#include "data/records/FigurePlayerInfo.h"
#include "scene/objects/records/SceneAttackableInfo.h"

namespace nuvo {

class SceneInfo;

/// The value of a collectable's id or row id while nothing is being gathered.
inline constexpr int NO_COLLECT = -1;

class ScenePlayerInfo : public SceneAttackableInfo {
public:
    /// The id is the figure's. The name's colour is judged against `selfPlayer`, and is white without one.
    ScenePlayerInfo(SceneInfo& sceneInfo, Owned<FigurePlayerInfo> figure, Weak<ScenePlayerInfo> selfPlayer = {});

    SceneObjType getObjType() const override { return SceneObjType::player; }
    std::string getName() const override { return figureInfo.nick; }
    Color getNameColor() const override;
    int getLevel() const override { return figureInfo.level; }
    int getServerId() const override { return figureInfo.serverId; }
    int getTitleId() const override;
    int getCombinedServerId() const { return figureInfo.combinedServerId; }
    int getCareer() const { return figureInfo.characterInfo.career; }
    bool isTransformed() const { return figureInfo.characterInfo.buffChangeId > 0; }

    int getCollectTemplateId() const { return _collectTemplateId; }
    void setCollectTemplateId(int id);
    // To be called after those fields of the figure have changed.
    void updateMarry() { dispatchEvent(GlobalEventType::sceneInfo_marryUpdate); }
    void updateJieYi() { dispatchEvent(GlobalEventType::sceneInfo_jieyiUpdate); }
    void playerUpgrade(int level, double totalHp, double currentHp);

    FigurePlayerInfo& figureInfo;
    /// Not yet released to the views.
    bool inWaiting = true;

protected:
    /// On a figure that outlives the record.
    ScenePlayerInfo(SceneInfo& sceneInfo, FigurePlayerInfo& figure);

    void onDispose() override;

    SceneInfo& _sceneInfo;

private:
    void createFootEffect(Point position) override;
    bool isEnemyOf(const ScenePlayerInfo& hero) const;

    Owned<FigurePlayerInfo> _ownFigure;
    Weak<ScenePlayerInfo> _selfPlayer;
    int _collectTemplateId = NO_COLLECT;
};

/// Its figure and its hit points are those of the player's own record, and it reports its steps to the server.
class SelfScenePlayerInfo final : public ScenePlayerInfo {
public:
    explicit SelfScenePlayerInfo(SceneInfo& sceneInfo);

    Color getNameColor() const override;
    void setPath(Path path, Action walkComplete = {}) override;
    void clearPath() override;

    /// The collectable being gathered.
    ObjectId getCollectId() const { return _collectId; }
    void setCollectId(ObjectId id);

    /// The point so far ahead, pulled back cell by cell onto walkable ground.
    Point findPointForeword(double distance) const;

private:
    void interruptWalk() override;
    void reportStep(Point position, int index) override;

    ObjectId _collectId = NO_COLLECT;
};

} // namespace nuvo
