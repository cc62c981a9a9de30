/*
 * Keeps a fighter's view in step with its state and buff records. Both report through events, and
 * `init` also runs the state handler once, so that a state that began before the view existed
 * shows too. That handler chooses between death, fight and rest, while the buff handler swaps the
 * effect and the scale. Both end in `updateVisible`.
 */
#include "scene/objects/views/SceneAttackableRole.h"

#include "scene/core/SceneModule.h"
#include "scene/objects/figures/EffectCreator.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

SceneAttackableRole::SceneAttackableRole(SceneAttackableInfo& info, SceneModule& sceneModule)
    : SceneWalkableRole(info, sceneModule)
    , _roleInfo(info)
    , _attackBehaviorList(*this, sceneModule)
{
}

void SceneAttackableRole::init()
{
    SceneWalkableRole::init();
    serverStataUpdateHandler();
    // The player's own id is left out here; the buff event still reaches the handler for it.
    if (!isOwnId(getObjId()))
        updateBuffStateHandler();
}

void SceneAttackableRole::setCharacterYOffset(double yoffset)
{
    // Offsets add up: +30 and later -30 bring the lift back to 0. It is kept even without a
    // figure, for `placeCharacter` to use.
    _lift += yoffset;
    if (Node* const figure = getCharacter())
        figure->setPositionY(figure->getPosition().y + yoffset);
}

void SceneAttackableRole::onDispose()
{
    // The behaviours were given this view, so they end first, while its parts still exist.
    _attackBehaviorList.dispose();
    _effect.reset();
    _bloodLabel.reset();
    SceneWalkableRole::onDispose();
}

void SceneAttackableRole::initEvent()
{
    using namespace GlobalEventType;
    SceneWalkableRole::initEvent();
    _roleInfo.stateInfo.addEventListener<&SceneAttackableRole::serverStataUpdateHandler>(playerInfo_serverState, this);
    _roleInfo.buffInfo.addEventListener<&SceneAttackableRole::updateBuffStateHandler>(playerInfo_updateBuff, this);
}

bool SceneAttackableRole::isTranslucent() const
{
    return _roleInfo.isAlpha() || SceneWalkableRole::isTranslucent();
}

void SceneAttackableRole::updateBuffStateHandler()
{
    const RoleBuffInfo& buffs = _roleInfo.buffInfo;
    // An unchanged id leaves the running effect alone instead of starting it again.
    if (std::exchange(_effectId, buffs.effect) != buffs.effect) {
        _effect = globalManager.effectCreator->create(_effectId);
        if (_effect) {
            attach(*_effect, ViewOrder::FRONT);
            _effect->play();
        }
    }
    if (std::exchange(_scaleValue, buffs.scale) != buffs.scale)
        scaleValueUpdate();
    updateVisible();
}

void SceneAttackableRole::inFightState()
{
    if (!_bloodLabel && showBloodLabel())
        _bloodLabel = makeOwned<SceneBloodLabel>(_roleInfo, getNameHeight() - NAME_GAP);
    if (_bloodLabel)
        attach(*_bloodLabel, ViewOrder::FRONT);
}

void SceneAttackableRole::outFightState()
{
    // The bar is detached but kept, so the next fight shows the same one.
    if (_bloodLabel)
        _bloodLabel->removeFromParent();
}

void SceneAttackableRole::placeCharacter(Point position)
{
    // With a resting y of 10 and a lift of 30 the figure stands at 40.
    if (character)
        character->setPosition(position.x, position.y + _lift);
}

void SceneAttackableRole::placeBloodLabel()
{
    if (_bloodLabel)
        _bloodLabel->setPositionY(getNameHeight() - NAME_GAP);
}

void SceneAttackableRole::serverStataUpdateHandler()
{
    // Death is tested first, so a dead record's fight flag is not looked at.
    if (_roleInfo.stateInfo.getIsDead()) {
        playDead();
        _module.sceneInfo->clearSelectObjWhenDead(_roleInfo);
    } else {
        cancelAnima();
        if (_roleInfo.stateInfo.getIsFight())
            inFightState();
        else
            outFightState();
    }
    updateVisible();
}

} // namespace nuvo
