/*
 * Runs the life of one walk: setPath stores the completion and hands the path to the walk
 * behaviour, and the walk ends by completing or by being stopped, which drops the completion.
 */
#include "scene/objects/records/SceneWalkableInfo.h"

namespace nuvo {

void SceneWalkableInfo::setPath(Path path, Action walkComplete)
{
    if (path.empty() || path.back() == getPosition()) {
        if (isWalking)
            interruptWalk();
        // Stored only now, because the interruption above clears any stored completion.
        _walkComplete = std::move(walkComplete);
        walkPathComplete();
        return;
    }

    _walkComplete = std::move(walkComplete);
    pathTarget = path.back();
    isWalking = true;
    dispatchEvent(GlobalEventType::sceneinfo_walkStart);
    // A listener to the start event may have stopped the walk already.
    if (isWalking)
        _walkBehavior.setPath(std::move(path));
}

void SceneWalkableInfo::walkStop()
{
    isWalking = false;
    _walkComplete = nullptr;
    pathTarget = {-1, -1};
    _walkBehavior.walkStop();
}

void SceneWalkableInfo::onDispose()
{
    walkStop();
    _walkBehavior.dispose();
    SceneObjInfo::onDispose();
}

void SceneWalkableInfo::walkPathComplete()
{
    // The record is idle before the completion runs, so that may start the next walk.
    const Action complete = std::exchange(_walkComplete, nullptr);
    isWalking = false;
    dispatchEvent(GlobalEventType::sceneInfo_walkComplete);
    // A listener to the event may have disposed the record.
    if (complete && !isDisposed())
        complete();
}

} // namespace nuvo
