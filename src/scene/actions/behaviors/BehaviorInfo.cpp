/*
 * Decides whether either party of a combat event belongs to the own side, which takes both a
 * fitting kind and an own id.
 */
#include "scene/actions/behaviors/BehaviorInfo.h"

#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

namespace {

bool isOwnSide(SceneObjType type, ObjectId id)
{
    return (type == SceneObjType::player || type == SceneObjType::pet || type == SceneObjType::partner) && isOwnId(id);
}

} // namespace

bool BehaviorInfo::attackIsSelf() const
{
    return isOwnSide(attackType, attackId);
}

bool BehaviorInfo::behitIsSelf() const
{
    return isOwnSide(behitType, behitId);
}

} // namespace nuvo
