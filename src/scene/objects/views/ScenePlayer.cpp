/*
 * Shows a player with mount, transformed shape, camp flag and attached effects, and keeps these in
 * step with the player's record. Events from the record lead either to one line of the name plate
 * or, for a change of look, through a fixed sequence: read the offsets, place the figure, choose
 * the animation, then refresh the attachments. The offsets are cached by the first step and used
 * by the later ones, so that order matters. The controller creates the hero's view as a special
 * kind and makes the companions' visibility follow that of the players.
 */
#include "scene/objects/views/ScenePlayer.h"

#include "base/Text.h"
#include "data/records/GameSetting.h"
#include "data/types/ColorType.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/figures/EffectCreator.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/SceneCompanion.h"
#include "scene/objects/views/SelfScenePlayer.h"
#include "ui/BaseProgressBar.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

/// How far the name stands below the top of the rider's picture, and the figure's centre below the name.
constexpr double NAME_BELOW_TOP = 25;
// With a rider's picture 200 high, the name stands at 175 and the centre at 90, before any mount
// or shape offset.
constexpr double CENTRE_BELOW_NAME = 85;

} // namespace

ScenePlayer::ScenePlayer(ScenePlayerInfo& info, SceneModule& sceneModule)
    : SceneAttackableRole(info, sceneModule)
    , _player(info)
{
}

double ScenePlayer::getNameHeight() const
{
    return look().getRiderHeight() - NAME_BELOW_TOP;
}

bool ScenePlayer::responseMouse() const
{
    const int copyId = currentCopyId();
    // This test comes before the camp and guild rules, so a player with no health left takes no
    // taps in any copy.
    if (_player.getCurrentHp() <= 0 || CopyTemplateList::isDefenes(copyId))
        return false;
    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    // In an isYuanGu copy the camp decides, and in an isBangZhan copy the guild. With no hero to
    // compare with, both rules are skipped and the tap is taken.
    if (hero && CopyTemplateList::isYuanGu(copyId))
        return hero->warState != _player.warState;
    if (hero && CopyTemplateList::isBangZhan(copyId))
        return hero->figureInfo.uniteId != _player.figureInfo.uniteId;
    return true;
}

void ScenePlayer::doMouseClick()
{
    _module.controllerList->playerController->playerClick(*this);
}

void ScenePlayer::cancelAnima(bool force)
{
    using namespace AnimaInfoList;
    // The order is a ranking: death wins over walking, and walking over standing. A player who
    // dies in mid-walk therefore falls instead of walking on.
    if (_player.stateInfo.getIsDead())
        doAnima(_player.isTransformed() ? byShape(monsterHitDown, petStand) : hitDown, force);
    else if (_player.isWalking)
        playWalk();
    else if (_player.isTransformed())
        doAnima(byShape(monsterStand, petStand));
    else
        doAnima(isRiding() ? stand2 : stand1, force);
}

void ScenePlayer::playAttack()
{
    using namespace AnimaInfoList;
    doAnima(_player.isTransformed() ? byShape(monsterAttack, petAttack) : attack1);
}

void ScenePlayer::onDispose()
{
    // The parts held by this class are released before the base class takes down the rest of the
    // view.
    _campFlag.reset();
    _spriteEffect.reset();
    _fazhen.effect.reset();
    _longhun.effect.reset();
    _collectBar.reset();
    SceneAttackableRole::onDispose();
}

void ScenePlayer::initEvent()
{
    using namespace GlobalEventType;
    using Plate = SceneNameLabel;
    SceneAttackableRole::initEvent();

    FigurePlayerInfo& figure = _player.figureInfo;
    // The plate method is a template argument, so each such handler refreshes one part of the
    // plate without a wrapper of its own.
    figure.titleInfo.addEventListener<&ScenePlayer::updatePlate<&Plate::updateTitle>>(playerInfo_changeTitle, this);
    look().addEventListener<&ScenePlayer::styleUpdateHandler>(playerInfo_style, this);
    figure.addEventListener<&ScenePlayer::updatePlate<&Plate::updateClubName>>(league_idOrJobUpdate, this);
    figure.addEventListener<&ScenePlayer::updateFazhenEffect>(playerInfo_vip, this);
    figure.addEventListener<&ScenePlayer::nameUpdateHandler>(playerInfo_modeUpdate, this);
    figure.addEventListener<&ScenePlayer::nameUpdateHandler>(playerInfo_changeNick, this);
    figure.addEventListener<&ScenePlayer::updatePlate<&Plate::updateTouxian>>(playerInfo_touXianLevel, this);
    _player.addEventListener<&ScenePlayer::otherCollectUpdateHandler>(sceneInfo_otherCollect, this);
    // The plate offers no public update for the marriage and jieyi lines, so these two events go
    // through the whole name update, which rebuilds both.
    _player.addEventListener<&ScenePlayer::nameUpdateHandler>(sceneInfo_marryUpdate, this);
    _player.addEventListener<&ScenePlayer::nameUpdateHandler>(sceneInfo_jieyiUpdate, this);
}

bool ScenePlayer::showName() const
{
    return globalData.gameSetting->showOtherPlayerTitle;
}

void ScenePlayer::styleUpdateHandler()
{
    // readLook comes first because the placing below uses the offsets that it stores. cancelAnima
    // then chooses an animation to suit the new look, such as stand2 in place of stand1 after
    // mounting.
    readLook();
    scaleValueUpdate();
    placeBloodLabel();
    cancelAnima(true);
    updateTrappings();
}

void ScenePlayer::otherCollectUpdateHandler()
{
    constexpr int BAR_ORDER = 6;

    // An id without a row in the table means that nothing is being collected, and takes the bar
    // away.
    const CollectTemplateInfo* const row = tables().collectTemplateList.getCollect(_player.getCollectTemplateId());
    if (!row) {
        hideCollectBar();
    } else if (!_collectBar) {
        // The weak binding lets the bar call back when it is done without keeping this view alive
        // or reaching one that has ended. A bar already running is left alone, so a repeated event
        // does not restart it.
        auto bar = makeOwned<BaseProgressBar>(bindWeak(this, &ScenePlayer::hideCollectBar));
        bar->setScale(0.3);
        bar->setPosition(-30, -10);
        bar->setTime(row->collectTime);
        // The bar is attached by reference and then moved into the field, so this view stays its
        // owner.
        attach(*bar, BAR_ORDER);
        _collectBar = std::move(bar);
    }
}

void ScenePlayer::initCharacter()
{
    readLook();
    showCharacter(look(), {}, 1, getRandomDir(*globalManager.random));
    // A record that has not faced anywhere yet turns the figure too: to the front.
    dirUpdateHandler();
    // This uses the character without a test, so it must come after showCharacter. It also needs
    // the offsets from readLook.
    scaleValueUpdate();
    updateTrappings();
}

bool ScenePlayer::forceHideName() const
{
    return CopyTemplateList::hideOtherName(currentCopyId());
}

void ScenePlayer::setAlpha(double value)
{
    SceneAttackableRole::setAlpha(value);
    // The sprite and the flag are faded here in addition to what the base class fades, and either
    // may be missing.
    if (_spriteEffect)
        _spriteEffect->setAlpha(value);
    if (_campFlag)
        _campFlag->setOpacity(value);
}

void ScenePlayer::scaleValueUpdate()
{
    character->setScale(_scaleValue);
    // The offsets are added before scaling, so they grow with the figure. A name height of 175, a
    // mount offset of 30 and a scale of 1.2 give (175 - 85 + 30) * 1.2 = 144.
    placeCharacter({0, (getNameHeight() - CENTRE_BELOW_NAME + _mountOffset + _buffChangeOffset) * _scaleValue});
}

void ScenePlayer::updateVisible()
{
    // The player's own visibility is settled first, then the pet and the partner are updated for
    // this player.
    setFigureVisible(_module.roleVisibleTester->checkPlayerShow(_player));
    _module.controllerList->petController->updateAFigure(*this);
    _module.controllerList->partnerController->updateAFigure(*this);
}

void ScenePlayer::selectChangeHandler()
{
    updateSelectView(_module.attackTester->playerCanBeAttack(_player) ? "icon/selected3.png" : "icon/selected2.png");
}

void ScenePlayer::playWalk()
{
    using namespace AnimaInfoList;
    if (_player.isTransformed())
        doAnima(monsterWalk);
    else
        doAnima(isRiding() ? walk2 : walk1);
}

bool ScenePlayer::isRiding() const
{
    // Both the riding flag and a horse id are needed, so a player who owns a horse but is not on
    // it stands and walks on foot.
    return _player.figureInfo.getIsHorse() && _player.figureInfo.getHorseId() > 0;
}

const CharacterAnimaInfo& ScenePlayer::byShape(const CharacterAnimaInfo& asMonster,
                                               const CharacterAnimaInfo& asPartner) const
{
    return look().buffChangeType == BuffChangeType::partner ? asPartner : asMonster;
}

void ScenePlayer::readLook()
{
    // The wing flag is written into the look itself, so it has to be set before initCharacter
    // hands that look to showCharacter.
    look().hideWing = !CopyTemplateList::showWing(currentCopyId());
    _mountOffset = getMountHeight();
    _buffChangeOffset = getBuffChangeOffset();
    nameUpdateHandler();
}

int ScenePlayer::getMountHeight() const
{
    const auto* mount =
        tables().xiaofeiTemplateList.getTemplate(PetXiaofeiType::ZUOQI, _player.figureInfo.getHorseId());
    // The offset counts while the player rides. On foot, or with a horse that has no row, it is 0
    // and the figure is not raised.
    return mount && isRiding() ? mount->yoffset : 0;
}

int ScenePlayer::getBuffChangeOffset() const
{
    if (!_player.isTransformed())
        return 0;
    // The same id field points into different tables, so the kind of change must be checked before
    // the lookup. An id without a row gives no offset.
    const FigureTemplateInfo* shape = nullptr;
    if (look().buffChangeType == BuffChangeType::partner)
        shape = tables().partnerTemplateList.getTemplate(look().buffChangeId);
    else
        shape = tables().monsterTemplateList.getMonster(look().buffChangeId);
    return shape ? shape->getOffsetY() : 0;
}

void ScenePlayer::updateTrappings()
{
    initSprite();
    updateCampFlag();
    updateFazhenEffect();
    updateBodyEffect();
}

void ScenePlayer::initSprite()
{
    constexpr double SCALE = 0.8;
    constexpr Point PLACE{100, -120};

    const int spriteId = look().getSprite();
    // The exchange stores the new id and compares the old one in a single step, so an unchanged
    // sprite plays on undisturbed. Where sprites are not shown, the test stops early and the
    // stored id stays as it was.
    if (!CopyTemplateList::showSprite(currentCopyId()) || std::exchange(_lastSpriteId, spriteId) == spriteId)
        return;

    // An id of 0 or less drops the old effect. The new one may also be null, hence the test before
    // it is attached.
    _spriteEffect = spriteId > 0 ? globalManager.effectCreator->create(spriteId, SCALE) : nullptr;
    if (_spriteEffect) {
        attach(*_spriteEffect, ViewOrder::FRONT);
        _spriteEffect->play();
        _spriteEffect->move(PLACE);
    }
    spriteChanged();
}

void ScenePlayer::updateCampFlag()
{
    constexpr Point FROM_PLATE{-15, 15};

    // The flag belongs to isYuanGu copies and is dropped in any other.
    if (!CopyTemplateList::isYuanGu(currentCopyId())) {
        _campFlag.reset();
        return;
    }
    if (!_campFlag)
        _campFlag = globalManager.ccCreator->newImageView();
    const int camp = _player.warState;
    // Camp 1 is blue, camp 2 red, and every other value green, so a player without one of those
    // camps still gets a flag.
    const char* const colour = camp == 1 ? "Blue" : camp == 2 ? "Red" : "Green";
    _campFlag->loadTexture(concat("icon/copy", colour, "Icon.png"), TextureKind::frame);
    // The flag is set beside the plate, or beside the place where a plate would stand if there is
    // none. From a plate at (-40, 175) it goes to (-55, 190).
    _campFlag->setPosition((_nameField ? _nameField->getPosition() : Point{0, getPlateHeight()}) + FROM_PLATE);
    attach(*_campFlag, ViewOrder::GROUND);
}

void ScenePlayer::updateFazhenEffect()
{
    if (!CopyTemplateList::showFazhen(currentCopyId()))
        return;
    const int stage = look().getFazhenId();
    updateAdornment(_fazhen, PetXiaofeiType::FAZHEN, stage, ColorType::getFazhenEffectColor(stage), ViewOrder::GROUND);
    updateShadow();
}

void ScenePlayer::updateBodyEffect()
{
    if (!CopyTemplateList::showLonghun(currentCopyId()))
        return;
    const int stage = look().getLongHunId();
    updateAdornment(_longhun, PetXiaofeiType::LONGHUN, stage, ColorType::getBodyEffectColor(stage), ViewOrder::FIGURE);
    // The effect is shifted down by the mount offset, to y -30 for an offset of 30. That value
    // must be fresh, which is why readLook runs before updateTrappings.
    if (_longhun.effect)
        _longhun.effect->move({0, -_mountOffset});
}

void ScenePlayer::updateAdornment(Adornment& adornment, PetXiaofeiType kind, int stage, std::optional<Color> tint,
                                  int z)
{
    // A stage of 0 or less, a transformed player or a missing row all lead to effect id 0, which
    // removes the adornment. It comes back on the next update after the player changes back.
    const auto* row =
        stage > 0 && !_player.isTransformed() ? tables().xiaofeiTemplateList.getTemplate(kind, stage) : nullptr;
    const int effectId = row ? row->picNumber : 0;
    // The effect is rebuilt when its id differs from the last one, so a style change that does not
    // touch it will not restart its animation.
    if (std::exchange(adornment.effectId, effectId) != effectId) {
        adornment.effect = effectId > 0 ? globalManager.effectCreator->create(effectId) : nullptr;
        if (adornment.effect) {
            attach(*adornment.effect, z);
            adornment.effect->play();
        }
    }
    // The tint is set on every call, since two stages may share a picture and differ in colour.
    if (adornment.effect)
        adornment.effect->setColor(tint);
}

ScenePlayerController::ScenePlayerController(SceneModule& sceneModule)
    : SceneViewController(sceneModule, sceneModule.sceneInfo->scenePlayerList, GlobalEventType::sceneInfo_addPlayer,
                          GlobalEventType::sceneInfo_removePlayer)
{
    using namespace GlobalEventType;
    followTitleSetting(*globalData.gameSetting, setting_otherPlayerTitle);
    globalData.gameSetting->addEventListener<&ScenePlayerController::updateVisible>(setting_otherPlayer, this);
    bus().addEventListener<&ScenePlayerController::stopJumpHandler>(scene_stopJump, this);
}

void ScenePlayerController::playerClick(ScenePlayer& player)
{
    // The first tap selects the player and a second tap on the same one attacks, unlike a monster,
    // which is attacked at once.
    if (_module.sceneInfo->getCurrentSelectObjInfo() == &player.getObjInfo())
        _module.attackTester->startAttack();
    else
        _module.sceneInfo->setCurrentSelectObjInfo(&player.getObjInfo());
}

void ScenePlayerController::updateVisible()
{
    // The players are updated before their pets and partners, whose lists are then gone through
    // again.
    SceneViewController::updateVisible();
    _module.controllerList->petController->updateFigureList();
    _module.controllerList->partnerController->updateFigureList();
}

Owned<ScenePlayer> ScenePlayerController::createView(ScenePlayerInfo& info)
{
    SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    // The hero is recognised by the address of the record. With no hero the pointer is null and
    // matches no record, so an ordinary view is made.
    if (&info != hero)
        return makeOwned<ScenePlayer>(info, _module);
    auto view = makeOwned<SelfScenePlayer>(*hero, _module);
    // selfPlayer refers to the view itself, not to the owning handle, so it stays good when the
    // handle is returned.
    selfPlayer = *view;
    return view;
}

bool ScenePlayerController::isShown(const ScenePlayer& view) const
{
    return _module.roleVisibleTester->checkPlayerShow(view.getPlayerInfo());
}

void ScenePlayerController::stopJumpHandler()
{
    // The event can arrive when there is no hero's view, and is then ignored.
    if (selfPlayer)
        selfPlayer->stopJump();
}

} // namespace nuvo
