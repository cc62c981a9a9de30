/*
 * Reads server messages about drops, collectables and gathering players, and applies them to the
 * scene's lists. Small entry structs mirror the layout of a message, and helpers turn them into
 * scene records. For drops and collectables the whole message is read and checked before anything
 * changes, so a broken one leaves the lists as they were. An entry whose template is not in the
 * tables is logged and skipped, and the rest still count.
 */
#include "scene/core/GroundMessageHandler.h"

#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

namespace {

// One added drop as it stands in the message.
struct DropEntry {
    static DropEntry read(MessageIn& in)
    {
        // Braced initialisers run from left to right, so the order of the fields is the order of
        // the bytes. Moving a field here or in the struct would shift every later read.
        return {
            .id = in.readInt(),
            .type = static_cast<DropType>(in.readByte()),
            .templateId = in.readInt(),
            .ownerId = in.readId(),
            .position = readWidePoint(in),
            .stateType = static_cast<DropState>(in.readByte()),
        };
    }

    ObjectId id;
    DropType type;
    int templateId;
    ObjectId ownerId;
    Point position;
    DropState stateType;
};

// One collectable, either gone or with its state; the defaults fill what a gone entry does not
// carry.
struct CollectEntry {
    static CollectEntry read(MessageIn& in)
    {
        const ObjectId id = in.readInt();
        // A zero byte ends the entry. Reading further would eat into the next entry of the list.
        if (in.readByte() == 0)
            return {.id = id, .isGone = true};
        return {.id = id, .warState = in.readInt(), .templateId = in.readInt(), .position = readPoint(in)};
    }

    ObjectId id = 0;
    bool isGone = false;
    int warState = 0;
    int templateId = 0;
    Point position;
};

// A player and the template being gathered, where 0 stands for none.
struct GathererEntry {
    static GathererEntry read(MessageIn& in) { return {in.readId(), in.readInt()}; }

    ObjectId userId;
    int templateId;
};

// The template row goes in through the constructor, and the fields that belong to this one drop
// are set afterwards.
Owned<SceneDropInfo> makeDrop(const DropEntry& entry, const GoodsTemplateInfo& row)
{
    auto drop = makeOwned<SceneDropInfo>(entry.id, row);
    drop->type = entry.type;
    drop->ownerId = entry.ownerId;
    drop->stateType = entry.stateType;
    drop->setScenePos(entry.position);
    return drop;
}

// Sets what may change during a collectable's life, so it serves new and known ones alike.
void place(SceneCollectInfo& collect, const CollectEntry& entry)
{
    collect.warState = entry.warState;
    collect.setScenePos(entry.position);
}

} // namespace

GroundMessageHandler::GroundMessageHandler(SceneModule& sceneModule)
    : SceneMessageHandler(sceneModule)
{
    using Self = GroundMessageHandler;
    listen<&Self::dropsAdded>(MessageType::TARGET_DROPITEM_ADD);
    listen<&Self::dropsRemoved>(MessageType::TARGET_DROPITEM_REMOVE);
    listen<&Self::dropUpdated>(MessageType::TARGET_DROPITEM_UPDATE);
    listen<&Self::collectsUpdated>(MessageType::MAP_COLLECT_UPDATE);
    listen<&Self::collectFailed>(MessageType::MAP_COLLECT_FAIL);
    listen<&Self::gatherersUpdated>(MessageType::MAP_COLLECT_STATE);
}

void GroundMessageHandler::dropsAdded(MessageIn& in)
{
    // The count comes first, as an int; the collectables and gatherers below use a short.
    const auto drops = readList<DropEntry>(in, in.readInt());
    if (!in.ok())
        return;

    for (const DropEntry& entry : drops) {
        if (const GoodsTemplateInfo* row = tables().goodsTemplateList.getTemplate(entry.templateId))
            _sceneInfo.sceneDropList.addDrop(makeDrop(entry, *row));
        else
            logMissingRow(in, "goods", entry.templateId);
    }
}

void GroundMessageHandler::dropsRemoved(MessageIn& in)
{
    const auto ids = readList(in, in.readInt(), std::mem_fn(&MessageIn::readInt));
    if (!in.ok())
        return;
    // Ids are passed on without a lookup, since the list itself deals with the removal.
    for (const int id : ids)
        _sceneInfo.sceneDropList.removeDrop(id);
}

void GroundMessageHandler::dropUpdated(MessageIn& in)
{
    // Both values are read before the lookup, and the test of the message comes before the write,
    // so a message cut short changes nothing. An unknown id is ignored.
    const ObjectId id = in.readInt();
    const auto stateType = static_cast<DropState>(in.readByte());
    if (SceneDropInfo* const drop = _sceneInfo.sceneDropList.getItem(id); drop && in.ok())
        drop->stateType = stateType;
}

void GroundMessageHandler::collectsUpdated(MessageIn& in)
{
    const auto entries = readList<CollectEntry>(in, in.readShort());
    if (!in.ok())
        return;

    SceneCollectList& collects = _sceneInfo.sceneCollectList;
    for (const CollectEntry& entry : entries) {
        // The gone case must be tested first, because such an entry has template 0 and no
        // position.
        if (entry.isGone) {
            collects.removeCollect(entry.id);
        } else if (SceneCollectInfo* const known = collects.getCollect(entry.id)) {
            // A known collectable keeps its template, and the entry's template id is not used.
            place(*known, entry);
        } else if (const CollectTemplateInfo* row = tables().collectTemplateList.getCollect(entry.templateId)) {
            auto collect = makeOwned<SceneCollectInfo>(entry.id, *row);
            // State and position are set before the list takes over, so the collectable is
            // complete when it is added.
            place(*collect, entry);
            collects.addCollect(std::move(collect));
        } else {
            logMissingRow(in, "collectable", entry.templateId);
        }
    }
}

void GroundMessageHandler::collectFailed(MessageIn& in)
{
    const ObjectId id = in.readInt();
    const int reason = in.readByte();
    // The server's refusal is passed on with its reason only when both values were read whole.
    if (in.ok())
        _sceneInfo.sceneCollectList.setCollectClientFlagFalse(id, reason);
}

void GroundMessageHandler::gatherersUpdated(MessageIn& in)
{
    for (const GathererEntry& entry : readList<GathererEntry>(in, in.readShort())) {
        // A player who is not found is passed over, and the entries after it are still handled.
        ScenePlayerInfo* const player = findPlayer(in, entry.userId);
        if (!player)
            continue;
        // The message says 0 for no gathering, while the scene uses NO_COLLECT, so 0 is translated
        // here.
        player->setCollectTemplateId(entry.templateId == 0 ? NO_COLLECT : entry.templateId);
        // The player is not null at this point, so a missing hero fails the comparison and is not
        // used. Only the hero's own end of gathering clears the collect id and shows the tip.
        if (SelfScenePlayerInfo* hero = _sceneInfo.getSelfPlayer();
            hero == player && hero->getCollectTemplateId() == NO_COLLECT) {
            hero->setCollectId(NO_COLLECT);
            quickTip().showKey("MapInfoUpdateMessageHandler.text1");
        }
    }
}

} // namespace nuvo
