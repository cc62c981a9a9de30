/*
 * Draws a monster record as a figure in the scene and turns taps on it into attacks. The
 * controller builds a view for each record given to it. The view then reads its size, facing,
 * scale and flags from the template row behind that record. Animation requests meet in one helper
 * that picks the monster or the pet set by the row's character type. A tap goes from the view to
 * the controller, which sets the scene's current target before it starts the fight.
 */
#include "scene/objects/views/SceneMonster.h"

#include "data/records/GameSetting.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

SceneMonster::SceneMonster(SceneMonsterInfo& info, SceneModule& sceneModule)
    : SceneAttackableRole(info, sceneModule)
    , _monster(info)
{
}

Size SceneMonster::getContentSize() const
{
    return {static_cast<double>(row().getPicWidth()), static_cast<double>(row().getPicHeight())};
}

Point SceneMonster::getBehitPos() const
{
    // The hit point lies straight above or below the scene position, moved by the row's hitPosY
    // alone.
    return getScenePos() + Point{0, static_cast<double>(row().hitPosY)};
}

bool SceneMonster::responseMouse() const
{
    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    // With no hero in the scene the camp test is passed over, and canBeSelect alone decides.
    return (!hero || hero->warState != _monster.warState) && row().canBeSelect;
}

void SceneMonster::doMouseClick()
{
    _module.controllerList->monsterController->monsterClick(*this);
}

void SceneMonster::cancelAnima(bool force)
{
    play(AnimaInfoList::monsterStand, AnimaInfoList::petStand, force);
}

void SceneMonster::playAttack()
{
    play(AnimaInfoList::monsterAttack, AnimaInfoList::petAttack);
}

void SceneMonster::play(const CharacterAnimaInfo& asMonster, const CharacterAnimaInfo& asPet, bool force)
{
    // Types other than monster, partner and pet fall through both branches, so the request leaves
    // their figure as it is.
    const CharacterType type = row().characterType;
    if (type == CharacterType::monster)
        doAnima(asMonster, force);
    else if (type == CharacterType::partner || type == CharacterType::pet)
        doAnima(asPet, force);
}

void SceneMonster::initEvent()
{
    SceneAttackableRole::initEvent();
    bus().addEventListener<&SceneMonster::ownerNameChangeHandler>(GlobalEventType::scene_monsterOwnerChange, this);
}

void SceneMonster::initCharacter()
{
    // A picture path of "0" ends the set-up here, before a figure is built.
    if (row().getPicPath() == "0")
        return;

    if (row().characterType == CharacterType::monster) {
        // A row with no facing gets a random one, so a group of the same monster does not all look
        // one way.
        const DirectType dir = row().face != DirectType::none ? row().face : getRandomDir(*globalManager.random);
        showCharacter(_monster.characterInfo, getOffset(row()), row().getScale(), dir);
    } else {
        showBorrowedFigure(row(), row().characterType);
    }

    if (CopyTemplateList::isBangZhan(currentCopyId())) {
        // The loop runs on after a match, so if two clubs name this monster the later one gives
        // the owner name.
        for (const ClubRankInfo& club : globalData.copyInfo->copyBZInfo.clubRankInfos) {
            if (club.monster == row().monsterId)
                _monster.setOwnerName(club.name);
        }
    }
}

bool SceneMonster::showName() const
{
    return CopyTemplateList::isBangZhan(currentCopyId())
           || (globalData.gameSetting->showMonsterTitle && row().showName);
}

bool SceneMonster::showBloodLabel() const
{
    // Both conditions must hold: in an isDefenes copy even a monster that can be attacked shows no
    // blood label.
    return row().canBeAttack && !CopyTemplateList::isDefenes(currentCopyId());
}

void SceneMonster::scaleValueUpdate()
{
    // The row's own scale is not brought back when the buff ends.
    if (character)
        character->setScale(_scaleValue);
}

void SceneMonster::walkStartHandler()
{
    play(AnimaInfoList::monsterWalk, AnimaInfoList::petWalk);
}

void SceneMonster::selectChangeHandler()
{
    updateNameFieldVisible();
    updateSelectView("icon/selected3.png");
}

void SceneMonster::ownerNameChangeHandler()
{
    // The plate may not exist when the event arrives. Nothing is lost then, because a new plate
    // reads the owner name while it is built.
    if (_nameField)
        _nameField->updateOwnerName();
}

SceneMonsterController::SceneMonsterController(SceneModule& sceneModule)
    : SceneViewController(sceneModule, sceneModule.sceneInfo->sceneMonsterList, GlobalEventType::sceneInfo_addMonster,
                          GlobalEventType::sceneInfo_removeMonster)
{
    followTitleSetting(*globalData.gameSetting, GlobalEventType::setting_monsterTitle);
}

void SceneMonsterController::monsterClick(SceneMonster& monster)
{
    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    if (!hero)
        return;
    // The target is set first, so the attack tester starts with this monster already selected.
    _module.sceneInfo->setCurrentSelectObjInfo(&monster.getObjInfo());
    if (hero->stateInfo.getAfk())
        _module.attackTester->startAFK();
    else
        _module.attackTester->startAttack();
}

Owned<SceneMonster> SceneMonsterController::createView(SceneMonsterInfo& info)
{
    return makeOwned<SceneMonster>(info, _module);
}

bool SceneMonsterController::isShown(const SceneMonster&) const
{
    return _module.roleVisibleTester->checkMonsterShow();
}

} // namespace nuvo
