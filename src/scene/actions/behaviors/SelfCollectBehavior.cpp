/*
 * Takes one gathering from the start request, through the progress bar, to the collect request.
 * The bar's completion event brings control back here, where the hero's collect id is cleared and,
 * if the template allows it, the walk to the next one begins. The template is kept after the
 * gathering, because that search goes by its kind.
 */
#include "scene/actions/behaviors/SelfCollectBehavior.h"

#include "core/YuyanbaoManager.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "ui/ContainerManager.h"

namespace nuvo {

SelfCollectBehavior::SelfCollectBehavior(SelfScenePlayerInfo& hero, SceneModule& sceneModule)
    : _hero(hero)
    , _module(sceneModule)
{
    bus().addEventListener<&SelfCollectBehavior::barComplete>(GlobalEventType::progress_complete, this);
}

void SelfCollectBehavior::init()
{
    const SceneCollectInfo* const collect = _module.sceneInfo->sceneCollectList.getCollect(_hero.getCollectId());
    // A camp of 0 bars nobody, even a hero whose own is 0; 2 against 2 does.
    if (!collect || (collect->warState != 0 && collect->warState == _hero.warState))
        return;

    _collectTemplate = &collect->getTemplate();
    const std::string& title = _collectTemplate->barDescript.empty()
                                   ? globalManager.yuyanbaoManager->getYuyanbao("scene.attackTips8")
                                   : _collectTemplate->barDescript;
    globalManager.containerManager->showProgressBar(_collectTemplate->collectTime, ProgressKind::gathering, title);
    _module.message->sendCollectStart(collect->getObjId(), _collectTemplate->templateId);
}

void SelfCollectBehavior::stop()
{
    // The stop is sent as a start that names no object.
    _module.message->sendCollectStart(0, 0);
    globalManager.containerManager->hideProgressBar(ProgressKind::gathering);
}

void SelfCollectBehavior::barComplete(ProgressKind kind)
{
    // The event also carries the kind of bar, and other kinds must not end a gathering.
    if (kind != ProgressKind::gathering)
        return;

    SceneCollectList& collects = _module.sceneInfo->sceneCollectList;
    const bool inTreasureHunt = CopyTemplateList::isTanBao(currentCopyId());
    // The collectable may have vanished while the bar ran; then nothing is requested.
    if (collects.getCollect(_hero.getCollectId())) {
        _module.message->sendPlayerCollect();
        collects.setCollectClientFlag(_hero.getCollectId());
        if (inTreasureHunt)
            quickTip().showKey("scene.attackTips7");
    } else if (inTreasureHunt || globalData.currentMapId == MapTemplateList::CITY_MAPID) {
        quickTip().showKey("scene.attackTips6");
    }

    // Cleared only after the lookups above, which need the id.
    _hero.setCollectId(NO_COLLECT);
    if (_collectTemplate && _collectTemplate->canAFK)
        goOnToNext();
}

void SelfCollectBehavior::goOnToNext()
{
    const int templateId = _collectTemplate->templateId;
    // Without another of the kind in the scene's list, the walk is asked for by template id alone.
    if (auto* next = _module.sceneInfo->sceneCollectList.getNearlyCollectByTemplateId(templateId, _hero.getPosition()))
        _module.walkTester->walkToCollect(*next);
    else
        _module.walkTester->walkToCollectTemplate(templateId);
}

} // namespace nuvo
