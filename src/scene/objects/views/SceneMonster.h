// The view of a monster, and the controller of all such views.
#pragma once

#include "scene/objects/records/SceneMonsterInfo.h"
#include "scene/objects/views/SceneAttackableRole.h"
#include "scene/objects/views/SceneViewController.h"

namespace nuvo {

class SceneMonster final : public SceneAttackableRole {
public:
    SceneMonster(SceneMonsterInfo& info, SceneModule& sceneModule);

    double getNameHeight() const override { return row().getPicHeight() + NAME_GAP; }
    Size getContentSize() const override;
    Point getBehitPos() const override;
    /// A monster of the hero's own camp takes no taps.
    bool responseMouse() const override;
    void doMouseClick() override;
    void cancelAnima(bool force = false) override;
    void playAttack() override;

private:
    const MonsterTemplateInfo& row() const { return _monster.getTemplate(); }
    /// Plays the one that suits the kind of figure, if either does.
    void play(const CharacterAnimaInfo& asMonster, const CharacterAnimaInfo& asPet, bool force = true);

    void initEvent() override;
    void initCharacter() override;
    bool showName() const override;
    bool showBloodLabel() const override;
    void scaleValueUpdate() override;
    void walkStartHandler() override;
    void walkCompleteHandler() override { cancelAnima(true); }
    void selectChangeHandler() override;
    void ownerNameChangeHandler();

    SceneMonsterInfo& _monster;
};

class SceneMonsterController final : public SceneViewController<SceneMonster, SceneMonsterInfo> {
public:
    explicit SceneMonsterController(SceneModule& sceneModule);

    SceneMonster* getMonster(ObjectId id) const { return getView(id); }
    /// Makes it the target and attacks it, or goes on with auto-fight.
    void monsterClick(SceneMonster& monster);

private:
    Owned<SceneMonster> createView(SceneMonsterInfo& info) override;
    bool isShown(const SceneMonster& view) const override;
};

} // namespace nuvo
