/*
 * A jump order becomes either an animation of the character's view or, when no view can play it, a
 * direct move of its record.
 */
#include "scene/actions/rules/JumpTester.h"

#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/SceneAttackableRole.h"

namespace nuvo {

void JumpTester::doJump()
{
    // Where the map forbids jumping or the hero cannot move, the wish is dropped before anything
    // is stopped.
    if (!MapTemplateList::canJump(globalData.currentMapId) || !_module.walkTester->canWalk())
        return;
    _module.clearPathTester->stopMoving();
    _module.attackTester->stopAFK();
}

void JumpTester::otherDoJump(ObjectId id, SceneObjType kind, Point target, JumpType type)
{
    SceneAttackableRole* const view = _module.controllerList->getAttackableRole(kind, id);
    if (view && !view->getRoleInfo().stateInfo.isJumping) {
        view->doJump(target, type);
    } else if (SceneAttackableInfo* const info = _module.sceneInfo->getAttackableRoleInfo(kind, id)) {
        // The jump under way would drag it back.
        if (view)
            view->stopJump();
        // The old path goes first, or the record would keep it after being put at the target.
        info->clearPath();
        info->setScenePos(target);
    }
}

} // namespace nuvo
