/*
 * Shows an NPC with its task mark and sends the hero to it when it is tapped. The view sets up its
 * mark at once but puts off building the figure until it is first shown. The figure is then built
 * by one of several routes, chosen by the character type and facing in the template row. The
 * controller decides which views are shown from the hero's position, and keeps the views when the
 * same map is entered again.
 */
#include "scene/objects/views/SceneNpc.h"

#include "data/records/GameSetting.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "util/CCCreator.h"

namespace nuvo {

SceneNpc::SceneNpc(SceneNpcInfo& info, SceneModule& sceneModule)
    : BaseRole(info, sceneModule)
    , _npc(info)
{
}

Size SceneNpc::getContentSize() const
{
    const NpcTemplateInfo& row = _npc.getTemplate();
    return {static_cast<double>(row.getPicWidth()), static_cast<double>(row.getPicHeight())};
}

void SceneNpc::doMouseClick()
{
    _module.controllerList->npcController->npcClick(*this);
}

void SceneNpc::initEvent()
{
    BaseRole::initEvent();
    // This listens on the NPC's own record rather than the shared bus, so a state change redraws
    // the mark of this NPC alone.
    _npc.addEventListener<&SceneNpc::taskStateUpdate>(GlobalEventType::sceneInfo_npcState, this);
}

void SceneNpc::showFigure()
{
    BaseRole::showFigure();
    // The flag is set before the picture path is tested, so the figure is tried once, even for a
    // row whose path is "0".
    if (!std::exchange(_figureBuilt, true) && _npc.getTemplate().getPicPath() != "0")
        buildFigure();
}

void SceneNpc::buildFigure()
{
    const NpcTemplateInfo& row = _npc.getTemplate();
    const bool mirrored = row.face == NpcFace::mirrored;
    if (row.characterType == CharacterType::monster) {
        // It is mirrored by the direction that it faces, and has none to face for any other value.
        if (mirrored || row.face == NpcFace::asDrawn) {
            showCharacter(makeLook(LookKind::monster, row.getPicPath(), AnimaInfoList::stand1), getOffset(row),
                          row.getScale(), mirrored ? DirectType::leftBottom : DirectType::rightBottom);
        }
        return;
    }

    if (row.characterType == CharacterType::npc)
        showCharacter(_npc.characterInfo, getOffset(row), row.getScale());
    else
        showBorrowedFigure(row, row.characterType);

    // The pointer may be null when no figure was made, so both steps below test it.
    Node* const figure = getCharacter();
    if (figure && row.characterType == CharacterType::effect)
        figure->setScale(row.getScale());
    // Mirroring negates the horizontal scale in place, 0.8 becoming -0.8. It has to follow the
    // setScale above, which would otherwise undo the flip.
    if (figure && mirrored)
        figure->setScaleX(-figure->getScaleX());
}

bool SceneNpc::showName() const
{
    return globalData.gameSetting->showNpcTitle;
}

void SceneNpc::taskStateUpdate()
{
    // By `NpcTaskState`.
    constexpr std::array ICONS{"", "icon/ui_npcTaskIcon3.png", "icon/ui_npcTaskIcon2.png", "icon/ui_npcTaskIcon1.png"};
    constexpr double ABOVE_NAME = 50;

    // The old mark goes first in every case, so a change to none leaves no mark and a change
    // between two states does not stack them.
    if (_stateImage)
        _stateImage->dispose();
    if (_npc.getTaskState() == NpcTaskState::none)
        return;
    // The state's value is the index, so the order of ICONS must follow the enum and a new state
    // needs an entry here.
    const char* const icon = ICONS[static_cast<std::size_t>(_npc.getTaskState())];
    _stateImage = addChild(globalManager.ccCreator->newImageView(icon, TextureKind::frame), ViewOrder::FIGURE);
    _stateImage->setPosition(0, getNameHeight() + ABOVE_NAME);
}

SceneNpcController::SceneNpcController(SceneModule& sceneModule)
    : SceneViewController(sceneModule, sceneModule.sceneInfo->sceneNpcList, GlobalEventType::sceneInfo_addNpc,
                          GlobalEventType::sceneInfo_removeNpc)
{
    followTitleSetting(*globalData.gameSetting, GlobalEventType::setting_npcTitle);
}

void SceneNpcController::npcClick(SceneNpc& npc)
{
    // The NPC becomes the current target before the walk to it begins.
    _module.sceneInfo->setCurrentSelectObjInfo(&npc.getObjInfo());
    _module.walkTester->walkToNpc(static_cast<int>(npc.getObjId()));
}

void SceneNpcController::clear()
{
    // On a return to the same map the base clean-up is skipped, and the views stay with their
    // figures already built.
    if (!isSameMapAgain())
        SceneViewController::clear();
}

Owned<SceneNpc> SceneNpcController::createView(SceneNpcInfo& info)
{
    return makeOwned<SceneNpc>(info, _module);
}

bool SceneNpcController::isShown(const SceneNpc& view) const
{
    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    // Without a hero the tester gets an empty position, so it must be able to answer with no place
    // to measure from.
    return _module.roleVisibleTester->checkNpcShow(view.getObjInfo(),
                                                   hero ? std::optional(hero->getPosition()) : std::nullopt);
}

} // namespace nuvo
