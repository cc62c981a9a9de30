/*
 * Takes in the replies that put the hero on a map and keep the other players there up to date. A
 * known map is passed to the module manager as a `MapEntry`; an unknown one ends the request and
 * leaves the old map in place. The lists of users then fill the player list, and with it the pets
 * and partners, but nobody gets in before the hero has a record. Replies are read and checked
 * before anything is changed, so a malformed one has no effect.
 */
#include "scene/core/MapInfoUpdateMessageHandler.h"

#include "scene/objects/records/SceneGlobals.h"
#include "ui/ContainerManager.h"

namespace nuvo {

struct MapInfoUpdateMessageHandler::UserEntry {
    // The braces evaluate their initializers from left to right, and designated initializers must
    // follow the order of the fields. The order of the fields below is therefore the order of the
    // message, and moving one means misreading everything after it.
    static UserEntry read(MessageIn& in)
    {
        return {
            .id = in.readId(),
            .warState = in.readInt(),
            .totalHp = in.readInt(),
            .currentHp = in.readInt(),
            .figure = FigureData::read(in),
            .speed = readSpeed(in),
            .position = readPoint(in),
            .titleId = in.readShort(),
            .marriage = MarriageData::read(in),
            .oath = OathData::read(in),
            .tempTitleId = in.readShort(),
            .serverState = in.readUInt(),
            .buffs = readBuffs(in),
            .pathIndex = in.readShort(),
            .path = readPath(in),
            .petId = in.readShort(),
            .partnerId = in.readInt(),
        };
    }

    ObjectId id;
    int warState;
    int totalHp;
    int currentHp;
    FigureData figure;
    double speed;
    Point position;
    int titleId;
    MarriageData marriage;
    OathData oath;
    int tempTitleId;
    std::uint32_t serverState;
    std::vector<int> buffs;
    /// How many points of the path lie behind the user.
    int pathIndex;
    Path path;
    int petId;
    int partnerId;
};

namespace {

/// A newcomer is alone on the map of the first cut-scene.
bool isNewcomersMap()
{
    return globalData.currentMapId == MapTemplateList::NEWLY_MAPID;
}

} // namespace

MapInfoUpdateMessageHandler::MapInfoUpdateMessageHandler(SceneModule& sceneModule)
    : SceneMessageHandler(sceneModule)
{
    using Self = MapInfoUpdateMessageHandler;
    listen<&Self::mapEntered>(MessageType::MAP_ENTER);
    listen<&Self::usersAdded>(MessageType::MAP_USER_ADD);
    listen<&Self::usersRemoved>(MessageType::MAP_USER_REMOVE);
    listen<&Self::userMoved>(MessageType::PLAYER_MOVE);
}

void MapInfoUpdateMessageHandler::mapEntered(MessageIn& in)
{
    const int mapId = in.readInt();
    readWidePoint(in); // The hero's own entry says it again.
    if (!in.ok())
        return;

    // `SceneModule::configure` looks for exactly this type in the data it gets. The entry also
    // ends the pending request, because `leaveMap` clears `hadSendChangeMap` there.
    if (const MapTemplateInfo* map = tables().mapTemplateList.getMap(mapId)) {
        globalManager.moduleManager->addModule(ModuleType::scene, SceneModule::MapEntry{map});
        return;
    }
    // The request has had its answer, and the player stays on the old map.
    globalData.hadSendChangeMap = false;
    // Only a hero with a record has an old map to come back to. Without one the loading panel
    // stays up.
    if (_sceneInfo.getSelfPlayer())
        globalManager.containerManager->hideSourceLoadPanel();
}

void MapInfoUpdateMessageHandler::usersAdded(MessageIn& in)
{
    const auto users = readList<UserEntry>(in, in.readShort());
    if (!in.ok())
        return;

    for (const UserEntry& user : users) {
        // The test is made anew for each entry, since the hero's own entry changes its outcome.
        // While there is no hero, the first entry must be the hero's, or the rest of the list is
        // dropped. With a hero, the others are let in, except on the newcomers' map.
        if (_sceneInfo.getSelfPlayer() ? isNewcomersMap() : !isOwnId(user.id))
            return;
        addUser(user);
    }
}

// Refreshes the record of a known user or makes a new one. Both take the same values, but only a
// new one takes the position; a known player stays where the client has him.
void MapInfoUpdateMessageHandler::addUser(const UserEntry& user)
{
    ScenePlayerList& players = _sceneInfo.scenePlayerList;
    const bool isHero = isOwnId(user.id);
    ScenePlayerInfo* const known = players.getPlayer(user.id);
    Owned<ScenePlayerInfo> made;
    if (!known) {
        // The hero gets a record without asking for room. Others are left out, companions
        // included, once `checkRoom` says no.
        if (isHero)
            made = makeOwned<SelfScenePlayerInfo>(_sceneInfo);
        else if (players.checkRoom())
            made = makeOwned<ScenePlayerInfo>(_sceneInfo, user.figure.makeFigure(user.id), players.selfPlayer.get());
        else
            return;
    }

    // The reference outlives the move of `made` below, as only the pointer changes hands and not
    // the record.
    ScenePlayerInfo& player = known ? *known : *made;
    FigurePlayerInfo& figure = player.figureInfo;
    player.warState = user.warState;
    player.setTotalHp(user.totalHp);
    player.setCurrentHp(user.currentHp);
    user.figure.applyTo(figure);
    player.speed = user.speed;
    figure.titleInfo.setTitles(user.titleId, user.tempTitleId);
    figure.marryName = user.marriage.spouse;
    figure.jieyiPos = user.oath.place;
    figure.jieyiName = user.oath.name;
    if (made) {
        // The place is set before the list gets the record, so that it never holds a newcomer
        // without one.
        player.setScenePos(user.position);
        players.addPlayer(std::move(made));
    } else {
        // The spouse's name was written straight into the figure, so a player already on the map
        // has to be told of it.
        player.updateMarry();
    }

    player.setServerState(user.serverState);
    // The hero's buffs and path are not taken from this reply.
    if (!isHero) {
        player.buffInfo.setBuffs(user.buffs);
        // Only the part still ahead is walked: with 5 points and an index of 2, points 2, 3 and 4
        // remain. The range test comes first because it also rules out an empty path, on which
        // `back()` must not be called. A player already at the last point has nowhere to go.
        if (user.pathIndex >= 0 && user.pathIndex < std::ssize(user.path) && user.path.back() != player.getPosition())
            player.setPath({user.path.begin() + user.pathIndex, user.path.end()});
    }
    // An id of 0 or less leaves the companion lists as they are.
    if (user.petId > 0)
        _sceneInfo.scenePetList.updateCompanion(player, user.petId);
    if (user.partnerId > 0)
        _sceneInfo.scenePartnerList.updateCompanion(player, user.partnerId);
}

void MapInfoUpdateMessageHandler::usersRemoved(MessageIn& in)
{
    const auto ids = readList(in, in.readShort(), std::mem_fn(&MessageIn::readId));
    if (!in.ok() || isNewcomersMap())
        return;

    for (const ObjectId id : ids) {
        if (isOwnId(id))
            continue;
        _sceneInfo.scenePlayerList.removePlayer(id);
        // Companions are filed under the id of their owner. For an id of 0 or less only the player
        // list is touched.
        if (id > 0) {
            _sceneInfo.scenePetList.removeCompanion(id);
            _sceneInfo.scenePartnerList.removeCompanion(id);
        }
    }
}

void MapInfoUpdateMessageHandler::userMoved(MessageIn& in)
{
    const ObjectId id = in.readId();
    Path path = readPath(in);
    // The hero's path goes out through `sendWalk` under this same message type. A reply with the
    // hero's own id is ignored, so it cannot replace the walk the client is already doing.
    if (ScenePlayerInfo* const player = findPlayer(in, id); player && !isOwnId(id))
        player->setPath(std::move(path));
}

} // namespace nuvo
