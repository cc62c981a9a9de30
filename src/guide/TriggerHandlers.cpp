/*
 * Turns the coded action of a link or configuration row into a bus event, a server message, a call
 * on the scene or a tip. The walk, fly, module-event and tips handlers turn `actionType` into the
 * enum of their main type and switch on it, reading arguments by position with `getParam`. A code
 * that no case names does nothing. Flying and module events also need the scene module, and are
 * dropped while it is null.
 */
#include "guide/TriggerHandlers.h"

#include "base/Log.h"
#include "core/YuyanbaoManager.h"
#include "data/types/TriggerActionType.h"
#include "net/CommonMessageAdder.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "ui/BasePanel.h"

namespace nuvo {

namespace {

/// Null until the first map is entered.
SceneModule* getScene()
{
    return globalManager.moduleManager->getModule<SceneModule>();
}

// The order of the parameters is fixed: with 5, 120 and 80 the place gets 5 as its first value and
// the point (120, 80).
TriggerPlace getPlace(const TriggerInfo& info, bool doubleClickCancel)
{
    return {info.getParam(0),
            {static_cast<double>(info.getParam(1)), static_cast<double>(info.getParam(2))},
            doubleClickCancel};
}

// `Data` is deduced from the event and from the destination, so pairing an event with the wrong
// kind of destination does not compile.
template <class Data>
void startWalk(EventType<const Data&> event, const Data& destination)
{
    // Both stops go out ahead of the walk, so that neither of them follows the new request.
    bus().dispatchEvent(GlobalEventType::scene_stopAfk);
    bus().dispatchEvent(GlobalEventType::scene_stopJump);
    bus().dispatchEvent(event, destination);
}

// The link's own description comes first and the server is always appended. The VIP part is left
// out at level 0, so such a player gets two pieces of text and one of level 3 gets three.
std::string describePlayer(const TriggerInfo& info)
{
    const auto fill = [&](const char* key, std::size_t param) {
        return fillText(globalManager.yuyanbaoManager->getYuyanbao(key), std::to_string(info.getParam(param)));
    };
    std::string text = info.describe + fill("TipsTriggerHandler.server", PlayerLink::SERVER_ID);
    if (info.getParam(PlayerLink::VIP_LEVEL) > 0)
        text += fill("TipsTriggerHandler.vip", PlayerLink::VIP_LEVEL);
    return text;
}

} // namespace

void PopupTriggerHandler::handler(const TriggerInfo& info)
{
    logLine("弹窗部署未处理,类型：", info.actionType);
}

void WalkTriggerHandler::handler(const TriggerInfo& info)
{
    using namespace GlobalEventType;
    const WalkAction action{info.actionType};
    // Inside a copy no walk starts. `npcAfterCopy` is stored as a trigger of the same type and
    // action, so running it once the hero is outside goes through this handler again and reaches
    // the switch below.
    if (globalData.copyInfo->isInCopy()) {
        // The hero can take only one walk, so the last one asked for is kept.
        if (action == WalkAction::npcAfterCopy)
            globalData.selfPlayerInfo->changeSceneTriggers = {{info.type, info.actionType, 0, {}, {info.getParam(0)}}};
        return;
    }

    const TriggerTarget target{info.getParam(0), true};
    switch (action) {
    case WalkAction::point: startWalk(trigger_walkToPoint, getPlace(info, true)); break;
    // Outside a copy there is nothing to wait for, so both actions walk at once.
    case WalkAction::npc:
    case WalkAction::npcAfterCopy: startWalk(trigger_walkToNpc, target); break;
    case WalkAction::monster: startWalk(trigger_walkToMonster, target); break;
    case WalkAction::collect: startWalk(trigger_walkToCollect, target); break;
    }
}

void FlyTriggerHandler::handler(const TriggerInfo& info)
{
    SceneModule* const scene = getScene();
    // This stands before the switch, so the two actions that merely dispatch an event are dropped
    // as well.
    if (!scene)
        return;
    const int id = info.getParam(0);
    switch (FlyAction{info.actionType}) {
    case FlyAction::point: bus().dispatchEvent(GlobalEventType::trigger_flyToPoint, getPlace(info, false)); break;
    case FlyAction::map: bus().dispatchEvent(GlobalEventType::trigger_jumpToMap, id); break;
    case FlyAction::npc: scene->flyTester->flyToNpc(id); break;
    case FlyAction::gate: scene->flyTester->flyToGate(id); break;
    case FlyAction::monster: scene->flyTester->flyToMonster(id); break;
    case FlyAction::collect: scene->flyTester->flyToCollect(id); break;
    }
}

void ModuleEventTriggerHandler::handler(const TriggerInfo& info)
{
    SceneModule* const scene = getScene();
    if (!scene)
        return;
    const int id = info.getParam(0);
    switch (ModuleEventAction{info.actionType}) {
    // The second parameter is raised to at least 1: a row with 0 enters with 1, a row with 3 keeps
    // 3.
    case ModuleEventAction::enterCopy: scene->copyTester->enterCopy(id, std::max(info.getParam(1), 1)); break;
    case ModuleEventAction::exitCopy: scene->copyTester->exitCopy(); break;
    case ModuleEventAction::acceptTask: globalData.messageAdder->sendTaskAccept(id); break;
    case ModuleEventAction::submitTask: globalData.messageAdder->sendTaskSubmit(id); break;
    case ModuleEventAction::closePanels: globalData.uiClickContainer->close(); break;
    case ModuleEventAction::submitEscort: globalData.messageAdder->sendEscortSubmit(); break;
    }
}

void TipsTriggerHandler::handler(const TriggerInfo& info)
{
    switch (TipsAction{info.actionType}) {
    case TipsAction::player: quickTip().show(describePlayer(info)); break;
    case TipsAction::item:
        // An id without a template shows no tip.
        if (const auto* goods = tables().goodsTemplateList.getTemplate(info.getParam(ItemLink::TEMPLATE_ID)))
            quickTip().show(goods->name);
        break;
    }
}

// The handlers declare no fields of their own, so one instance can serve every trigger of its
// type. The manager takes them over.
void addTriggerHandlers(TriggerManager& triggers)
{
    triggers.addTrigger(makeOwned<GuideTriggerHandler>());
    triggers.addTrigger(makeOwned<PopupTriggerHandler>());
    triggers.addTrigger(makeOwned<WalkTriggerHandler>());
    triggers.addTrigger(makeOwned<FlyTriggerHandler>());
    triggers.addTrigger(makeOwned<ModuleEventTriggerHandler>());
    triggers.addTrigger(makeOwned<TipsTriggerHandler>());
}

} // namespace nuvo
