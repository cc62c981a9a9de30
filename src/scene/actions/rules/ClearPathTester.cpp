/*
 * Ends the hero's walk, either on the client alone or with word to the server.
 */
#include "scene/actions/rules/ClearPathTester.h"

#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

void ClearPathTester::clearPath()
{
    if (SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer()) {
        hero->clearPath();
        globalData.selfPlayerInfo->setScenePath();
    }
}

void ClearPathTester::stopMoving()
{
    SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    if (!hero)
        return;
    clearPath();
    hero->setCollectId(NO_COLLECT);
    // The path sent is the single point where the hero stands, and the step that marks the stop
    // follows it.
    _module.message->sendWalk({hero->getPosition()});
    _module.message->sendWalkStep(hero->getPosition(), STOP_STEP_INDEX);
}

} // namespace nuvo
