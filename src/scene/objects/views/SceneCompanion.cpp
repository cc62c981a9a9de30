/*
 * Shows pets, partners and the escort car, and ties their visibility to their owner's. A view goes
 * on the layer only if its own flag is set and the setting does not hide it. The controller sets
 * that flag from the owner's view, both when the setting changes and when it is told of one
 * owner's change. The player's own fighter also gets a behaviour object, and the controller
 * remembers its view.
 */
#include "scene/objects/views/SceneCompanion.h"

#include "data/records/GameSetting.h"
#include "scene/actions/behaviors/SelfCompanionAFKBehavior.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/CompanionTraits.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/ScenePlayer.h"

namespace nuvo {

namespace {

bool isHiddenBySetting(ObjectId ownerId)
{
    return !globalData.gameSetting->showOtherPet && !isOwnId(ownerId);
}

} // namespace

// Both display conditions are read once, for the copy that is current now. The type is tested
// before the template id, so a partner with the same id as the car is not taken for it.
SceneCompanion::SceneCompanion(SceneCompanionInfo& info, SceneModule& sceneModule)
    : SceneAttackableRole(info, sceneModule)
    , _companion(info)
    , _isHideFigure(!info.traits.isShow(currentCopyId()) || !info.traits.isShowCharacter(currentCopyId()))
    , _isCar(info.getObjType() == SceneObjType::pet && info.getTemplate().id == PetTemplateList::ESCORT_CAR)
{
}

SceneCompanion::~SceneCompanion() = default;

void SceneCompanion::init()
{
    SceneAttackableRole::init();
    SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    // The behaviour needs the hero's state record, so without a hero none is made.
    if (hero && isOwnFighter())
        _afkBehavior = makeOwned<SelfCompanionAFKBehavior>(_companion.traits, _module, hero->stateInfo);
}

bool SceneCompanion::isOwnFighter() const
{
    return isOwnId(getOwnerId()) && !_isCar;
}

bool SceneCompanion::getFigureVisible() const
{
    // The layer asks this before attaching, so a true flag is not enough while the setting hides
    // the view.
    return !isHiddenBySetting(getOwnerId()) && SceneAttackableRole::getFigureVisible();
}

double SceneCompanion::getNameHeight() const
{
    const CompanionTemplateInfo& row = _companion.getTemplate();
    // A picture height of 120 with an offset of 10 puts the name at 130 plus the gap.
    return NAME_GAP + row.getPicHeight() + row.getOffsetY();
}

void SceneCompanion::cancelAnima(bool force)
{
    // The car's wheels turn even while it stands.
    if (_isCar)
        doAnima(AnimaInfoList::petWalk);
    else
        doAnima(AnimaInfoList::petStand, force);
}

void SceneCompanion::playAttack()
{
    if (!_isCar)
        doAnima(AnimaInfoList::petAttack, false);
}

void SceneCompanion::onDispose()
{
    _afkBehavior.reset();
    SceneAttackableRole::onDispose();
}

void SceneCompanion::initEvent()
{
    SceneAttackableRole::initEvent();
    _companion.characterInfo.addEventListener<&SceneCompanion::styleUpdateHandler>(GlobalEventType::playerInfo_style,
                                                                                   this);
}

void SceneCompanion::initCharacter()
{
    const CompanionTemplateInfo& row = _companion.getTemplate();
    if (!_isHideFigure)
        showCharacter(_companion.characterInfo, getOffset(row), row.getScale());
}

void SceneCompanion::styleUpdateHandler()
{
    placeCharacter(getOffset(_companion.getTemplate()));
    nameUpdateHandler();
}

SceneCompanionController::SceneCompanionController(SceneModule& sceneModule, SceneCompanionList& list)
    : SceneViewController(sceneModule, list, list.traits.addEvent, list.traits.removeEvent)
{
    globalData.gameSetting->addEventListener<&SceneCompanionController::updateFigureList>(
        GlobalEventType::setting_otherPet, this);
}

void SceneCompanionController::updateFigureList()
{
    for (const auto& view : views()) {
        const ScenePlayer* const owner = _module.controllerList->playerController->getPlayer(view->getOwnerId());
        if (!owner)
            continue;
        view->setFigureVisible(!isHiddenBySetting(view->getOwnerId()) && owner->getFigureVisible());
        // `setFigureVisible` does nothing when the flag was already true, so a view that the
        // setting had kept off must be put back here.
        if (view->getFigureVisible() && !view->getParent())
            view->returnToLayer();
    }
}

void SceneCompanionController::updateAFigure(const ScenePlayer& owner)
{
    for (const auto& view : views()) {
        // The setting is not consulted: the flag may become true while the view stays off the
        // layer, until `updateFigureList` returns it.
        if (view->getOwnerId() == owner.getObjId())
            view->setFigureVisible(owner.getFigureVisible());
    }
}

Owned<SceneCompanion> SceneCompanionController::createView(SceneCompanionInfo& info)
{
    auto view = makeOwned<SceneCompanion>(info, _module);
    // The controller keeps a weak reference, since ownership goes to the caller; a later own
    // fighter replaces it.
    if (view->isOwnFighter())
        _selfCompanion = *view;
    return view;
}

bool SceneCompanionController::isShown(const SceneCompanion& view) const
{
    const ScenePlayer* const owner = _module.controllerList->playerController->getPlayer(view.getOwnerId());
    // A companion whose owner has no view counts as visible.
    return !owner || owner->getFigureVisible();
}

} // namespace nuvo
