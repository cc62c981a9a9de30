/*
 * Holds what sets a player apart from other attackable objects: a figure, a hostility that colours
 * the name, footprints, and the hero's extra duties. Another player's record owns its figure,
 * while the hero's works on the global player record, and both reach it through the same
 * reference. Most answers depend on the current copy id, so they can change without the record
 * changing. The hero wraps the path calls of the base class to announce the route, and forwards
 * steps to the server.
 */
#include "scene/objects/records/ScenePlayerInfo.h"

#include "data/types/ColorType.h"
#include "scene/objects/figures/EffectCreator.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/records/SceneInfo.h"
#include "ui/ContainerManager.h"

namespace nuvo {

ScenePlayerInfo::ScenePlayerInfo(SceneInfo& sceneInfo, Owned<FigurePlayerInfo> figure, Weak<ScenePlayerInfo> selfPlayer)
    : ScenePlayerInfo(sceneInfo, *figure)
{
    // The reference figureInfo was bound to the pointed-to object by the delegated constructor, so
    // moving the owner here leaves it valid.
    _ownFigure = std::move(figure);
    _selfPlayer = std::move(selfPlayer);
}

ScenePlayerInfo::ScenePlayerInfo(SceneInfo& sceneInfo, FigurePlayerInfo& figure)
    : SceneAttackableInfo(figure.userId)
    , figureInfo(figure)
    , _sceneInfo(sceneInfo)
{
}

Color ScenePlayerInfo::getNameColor() const
{
    return _selfPlayer && isEnemyOf(*_selfPlayer) ? ColorType::COLORRED : ColorType::COLORWHITE;
}

int ScenePlayerInfo::getTitleId() const
{
    const TitleList& titles = figureInfo.titleInfo;
    return CopyTemplateList::isYuanGu(currentCopyId()) ? titles.getTempTitleId() : titles.getCurrentTitleId();
}

void ScenePlayerInfo::setCollectTemplateId(int id)
{
    // The id is stored even where the copy hides the gathering of others; only the event is held
    // back.
    if (std::exchange(_collectTemplateId, id) != id && CopyTemplateList::showOtherCollectState(currentCopyId()))
        dispatchEvent(GlobalEventType::sceneInfo_otherCollect);
}

void ScenePlayerInfo::playerUpgrade(int level, double totalHp, double currentHp)
{
    figureInfo.setLevel(level);
    setTotalHp(totalHp);
    setCurrentHp(currentHp);
}

void ScenePlayerInfo::onDispose()
{
    // For another player figureInfo refers to this very object, so nothing that runs from here on
    // may read it. The hero's pointer is empty, and the shared figure lives on.
    _ownFigure.reset();
    SceneAttackableInfo::onDispose();
}

void ScenePlayerInfo::createFootEffect(Point position)
{
    constexpr double FOOTPRINT_SCALE = 2;

    const int footId = figureInfo.characterInfo.getFootId();
    if (footId <= 0 || buffInfo.getIshide() || buffInfo.getIsAlpha() || !CopyTemplateList::showFoot(currentCopyId())
        || isTransformed() || !_sceneInfo.services.isPlayerDrawn(getObjId()))
        return;

    const auto* row = tables().xiaofeiTemplateList.getTemplate(PetXiaofeiType::SHENBING, footId);
    Node* const layer = &globalManager.containerManager->seContainer;
    // An id without a row leaves no footprint, and the scale is set only when an effect was really
    // made.
    if (auto* effect =
            row ? globalManager.effectCreator->setEffect(row->picNumber, position, position, layer) : nullptr)
        effect->setScale(FOOTPRINT_SCALE);
}

bool ScenePlayerInfo::isEnemyOf(const ScenePlayerInfo& hero) const
{
    const int copyId = currentCopyId();
    const bool otherGuild = hero.figureInfo.uniteId != figureInfo.uniteId;
    // The order matters: the special copies decide by guild, by war side or by nothing at all, and
    // the player's pvp mode counts only outside them.
    if (CopyTemplateList::isBangZhan(copyId))
        return otherGuild;
    if (CopyTemplateList::isWarState(copyId))
        return hero.warState != warState;
    if (CopyTemplateList::isStarCraft(copyId))
        return true;
    // Two players without a guild both have uniteId 0, so otherGuild is false for them; the test
    // for 0 still makes them enemies.
    return figureInfo.pvpMode > PKmodeType::PEACE && (hero.figureInfo.uniteId == 0 || otherGuild);
}

SelfScenePlayerInfo::SelfScenePlayerInfo(SceneInfo& sceneInfo)
    : ScenePlayerInfo(sceneInfo, *globalData.selfPlayerInfo)
{
    keepHpIn(globalData.selfPlayerInfo->maxHP, globalData.selfPlayerInfo->currentHP);
}

Color SelfScenePlayerInfo::getNameColor() const
{
    return figureInfo.pvpMode > PKmodeType::PEACE ? ColorType::COLORRED : ColorType::COLORYELLOW;
}

void SelfScenePlayerInfo::setPath(Path path, Action walkComplete)
{
    // Listeners get a pointer to the local path, which is good only during the call, and this must
    // come before the path is moved away.
    bus().dispatchEvent(GlobalEventType::scene_pathChange, &path);
    ScenePlayerInfo::setPath(std::move(path), std::move(walkComplete));
}

void SelfScenePlayerInfo::clearPath()
{
    bus().dispatchEvent(GlobalEventType::scene_pathChange, nullptr);
    ScenePlayerInfo::clearPath();
}

void SelfScenePlayerInfo::setCollectId(ObjectId id)
{
    if (std::exchange(_collectId, id) != id)
        dispatchEvent(GlobalEventType::sceneInfo_collect);
}

Point SelfScenePlayerInfo::findPointForeword(double distance) const
{
    const SceneMapInfo* const map = _sceneInfo.getCurrentMap();
    if (!map)
        return getPosition();

    // The steps that lie beyond the map for certain are taken all at once.
    const Point farCorner = Point{1.0 * map->gridSource.columns, 1.0 * map->gridSource.rows} * GRID_SIZE;
    // A point this far off lies at least distance minus the hero's own distance from the origin
    // away from that origin. With the hero at (300, 400), a far corner 1000 away and a distance of
    // 2000, beyond is 2000 - 500 - 1000 = 500.
    const double beyond = distance - getPointDistance({}, getPosition()) - getPointDistance({}, farCorner);
    // Only whole cells are taken off, so the loop below tests the same points as it would have
    // reached step by step. A negative excess takes nothing.
    distance -= std::max(0.0, std::floor(beyond / GRID_SIZE)) * GRID_SIZE;

    while (distance >= 0 && !map->isCanWalk(getPosition() + polar(currentAngle, distance)))
        distance -= GRID_SIZE;
    return getPosition() + polar(currentAngle, distance);
}

void SelfScenePlayerInfo::interruptWalk()
{
    // The server would otherwise take the hero on to the end of the old path.
    ScenePlayerInfo::interruptWalk();
    reportStep(getPosition(), STOP_STEP_INDEX);
}

void SelfScenePlayerInfo::reportStep(Point position, int index)
{
    _sceneInfo.services.sendWalkStep(position, index);
}

} // namespace nuvo
