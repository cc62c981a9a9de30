/*
 * Applies the replies about roles that are already in the scene. Every handler reads its whole
 * message first, in the order of the fields, and only then looks up the record; `findPlayer` gives
 * null for an unknown id and for a malformed reply alike, so one test covers both. Most changes go
 * into the player's record, some followed by a call that makes them show. Changes of speed go
 * through `setSpeed`, which takes the followers along.
 */
#include "scene/core/PlayerUpdateMessageHandler.h"

#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/ScenePlayer.h"

namespace nuvo {

PlayerUpdateMessageHandler::PlayerUpdateMessageHandler(SceneModule& sceneModule)
    : SceneMessageHandler(sceneModule)
{
    using Self = PlayerUpdateMessageHandler;
    listen<&Self::figureUpdated>(MessageType::PLAYER_FIGURE_UPDATE);
    listen<&Self::styleUpdated>(MessageType::PLAYER_STYLE_UPDATE);
    listen<&Self::riderUpdated>(MessageType::RIDER_UPDOWN);
    listen<&Self::petUpdated>(MessageType::MAP_PET_UPDATE);
    listen<&Self::partnerUpdated>(MessageType::PARTNER_UPDATE);
    listen<&Self::levelledUp>(MessageType::PLAYER_LEVEL_UP);
    listen<&Self::marriageUpdated>(MessageType::PLAYER_MARRY_UPDATE);
    listen<&Self::oathUpdated>(MessageType::PLAYER_JIEYI_UPDATE);
    listen<&Self::campUpdated>(MessageType::PLAYER_CAMP_UPDATE);
    listen<&Self::jumped>(MessageType::PLAYER_JUMP);
}

void PlayerUpdateMessageHandler::figureUpdated(MessageIn& in)
{
    const ObjectId id = in.readId();
    const auto figure = FigureData::read(in);
    const int titleId = in.readShort();
    if (ScenePlayerInfo* const player = findPlayer(in, id)) {
        figure.applyTo(player->figureInfo);
        TitleList& titles = player->figureInfo.titleInfo;
        // The reply brings only the lasting title, while `setTitles` takes both. The temporary one
        // is handed back unchanged, or it would be lost.
        titles.setTitles(titleId, titles.getTempTitleId());
    }
}

void PlayerUpdateMessageHandler::styleUpdated(MessageIn& in)
{
    const ObjectId id = in.readId();
    const auto look = LookData::read(in);
    const double speed = readSpeed(in);
    if (ScenePlayerInfo* const player = findPlayer(in, id)) {
        // This is the smaller update: it touches the character's look and the speed, and leaves
        // titles and the rest of the figure alone.
        look.applyTo(player->figureInfo.characterInfo);
        setSpeed(*player, speed);
    }
}

void PlayerUpdateMessageHandler::riderUpdated(MessageIn& in)
{
    const ObjectId id = in.readId();
    const bool riding = in.readBoolean();
    const double speed = readSpeed(in);
    ScenePlayerInfo* const player = findPlayer(in, id);
    if (!player)
        return;

    // The style is worked out again only when the mount really changes. The flag must be set
    // before that, since `updateStyleBin` is not told about it.
    if (player->figureInfo.getIsHorse() != riding) {
        player->figureInfo.setIsHorse(riding);
        player->figureInfo.characterInfo.updateStyleBin();
    }
    // A player can have a record and no view, so the view is tested by itself. This step and the
    // speed apply even if the riding state is the same as before.
    if (ScenePlayer* const view = _module.controllerList->playerController->getPlayer(id))
        view->cancelAnima();
    setSpeed(*player, speed);
}

void PlayerUpdateMessageHandler::petUpdated(MessageIn& in)
{
    const ObjectId id = in.readId();
    // The row id of a pet is a short, that of a partner below an int. Both are passed on as they
    // come, 0 included, whereas the entry of a user on the map passes on only those above 0.
    const int rowId = in.readShort();
    if (ScenePlayerInfo* const player = findPlayer(in, id))
        _sceneInfo.scenePetList.updateCompanion(*player, rowId);
}

void PlayerUpdateMessageHandler::partnerUpdated(MessageIn& in)
{
    const ObjectId id = in.readId();
    const int rowId = in.readInt();
    if (ScenePlayerInfo* const player = findPlayer(in, id))
        _sceneInfo.scenePartnerList.updateCompanion(*player, rowId);
}

void PlayerUpdateMessageHandler::levelledUp(MessageIn& in)
{
    const ObjectId id = in.readId();
    const int level = in.readShort();
    const int totalHp = in.readInt();
    const int currentHp = in.readInt();
    // The level and both hit point values go in with one call, so the record is never left with a
    // new level and old hit points by this handler.
    if (ScenePlayerInfo* const player = findPlayer(in, id))
        player->playerUpgrade(level, totalHp, currentHp);
}

void PlayerUpdateMessageHandler::marriageUpdated(MessageIn& in)
{
    const ObjectId id = in.readId();
    const auto marriage = MarriageData::read(in);
    if (ScenePlayerInfo* const player = findPlayer(in, id)) {
        player->figureInfo.marryName = marriage.spouse;
        // `updateMarry` takes no argument, so the name has to be in the figure before the call.
        player->updateMarry();
    }
}

void PlayerUpdateMessageHandler::oathUpdated(MessageIn& in)
{
    const ObjectId id = in.readId();
    const auto oath = OathData::read(in);
    if (ScenePlayerInfo* const player = findPlayer(in, id)) {
        // Place and name are both written before `updateJieYi`, which likewise gets nothing passed
        // to it.
        player->figureInfo.jieyiPos = oath.place;
        player->figureInfo.jieyiName = oath.name;
        player->updateJieYi();
    }
}

void PlayerUpdateMessageHandler::campUpdated(MessageIn& in)
{
    const ObjectId id = in.readId();
    const SceneObjType kind = readKind(in);
    const int warState = in.readInt();
    // The kind is part of the lookup, so this reply can concern any attackable role and not just a
    // player.
    if (SceneAttackableInfo* const role = findRole(in, kind, id))
        role->warState = warState;
}

void PlayerUpdateMessageHandler::jumped(MessageIn& in)
{
    const ObjectId id = in.readId();
    const SceneObjType kind = readKind(in);
    const auto type = static_cast<JumpType>(in.readByte());
    const Point target = readPoint(in);
    // No record is looked up here. The tester gets the id and kind as they came, and `ok()` stands
    // in for the check that `findPlayer` makes elsewhere.
    if (in.ok())
        _module.jumpTester->otherDoJump(id, kind, target, type);
}

void PlayerUpdateMessageHandler::setSpeed(ScenePlayerInfo& player, double speed)
{
    const ObjectId id = player.getObjId();
    // The escort is filed under a fixed key and not under its owner's id. It follows the hero
    // alone, so a change of another player's speed must leave it be.
    SceneCompanionInfo* const car =
        isOwnId(id) ? _sceneInfo.scenePetList.getCompanion(ScenePetList::ESCORT_ID) : nullptr;
    player.speed = speed;
    // Each of the three may be null. For another player with a pet and no partner, only the pet's
    // speed is set along with the player's.
    for (auto* follower :
         {_sceneInfo.scenePetList.getCompanion(id), _sceneInfo.scenePartnerList.getCompanion(id), car}) {
        if (follower)
            follower->speed = speed;
    }
}

} // namespace nuvo
