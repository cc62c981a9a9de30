/*
 * Runs a pet or partner as a record that trails its owner. `setFollower` takes the one to be
 * followed and listens to its moves; `followerMoveHandler` then decides now and then whether to
 * set a new path. `traits` supplies the kind and the distances, so the code has no branch for
 * either twin.
 */
#include "scene/objects/records/SceneCompanionInfo.h"

#include "data/types/ColorType.h"
#include "scene/objects/records/CompanionTraits.h"
#include "scene/objects/records/ScenePlayerInfo.h"
#include "scene/objects/records/SceneServices.h"

namespace nuvo {

SceneCompanionInfo::SceneCompanionInfo(SceneServices& services, const CompanionTraits& companionTraits, ObjectId id,
                                       ObjectId owner, const CompanionTemplateInfo& row)
    : SceneAttackableInfo(id)
    , traits(companionTraits)
    , ownerId(owner)
    , _services(services)
{
    characterInfo.setDefaultAnima(AnimaInfoList::petStand);
    setTemplate(row);
}

void SceneCompanionInfo::setTemplate(const CompanionTemplateInfo& row)
{
    // Rows are compared by address, so setting the same row again rebuilds no look.
    if (std::exchange(_template, &row) == &row)
        return;
    characterInfo.setBodyPicture(row.getPicPath());
    characterInfo.updateStyleBin();
}

void SceneCompanionInfo::setFollower(ScenePlayerInfo& follower)
{
    // Without this, the former owner's moves would still drive the record.
    if (_follower)
        _follower->removeEventListener<&SceneCompanionInfo::followerMoveHandler>(GlobalEventType::sceneinfo_move, this);
    _follower = follower;
    follower.addEventListener<&SceneCompanionInfo::followerMoveHandler>(GlobalEventType::sceneinfo_move, this);
}

SceneObjType SceneCompanionInfo::getObjType() const
{
    return traits.kind;
}

Color SceneCompanionInfo::getNameColor() const
{
    return ColorType::COLORBLUE;
}

int SceneCompanionInfo::getLevel() const
{
    return _follower ? _follower->getLevel() : 0;
}

void SceneCompanionInfo::onDispose()
{
    characterInfo.dispose();
    SceneAttackableInfo::onDispose();
}

void SceneCompanionInfo::followerMoveHandler()
{
    constexpr int MOVES_PER_STEP = 4;
    _followMoveCount = (_followMoveCount + 1) % MOVES_PER_STEP;
    // Moves 4, 8 and 12 get past the count; the moves between are only counted, even when the
    // owner is already too far.
    if (_followMoveCount != 0 || !_follower
        || getPointDistance(getPosition(), _follower->getPosition()) <= traits.followMaxDistance)
        return;

    Path path{getPosition(), _follower->getPosition()};
    _services.cutPathEnd(path, traits.followDistance);
    setPath(std::move(path));
}

} // namespace nuvo
