/*
 * Turns replies about the player into changes of the records in `globalData`. Each handler reads
 * its fields into locals and applies them only if the whole reply was readable, so a broken one
 * changes nothing. Two go beyond filling records: the sign-in adds the scene module and calls
 * back, and an escort update may send a request in return.
 */
#include "net/PlayerDataMessageHandler.h"

#include "core/ModuleManager.h"
#include "data/records/ArenaInfo.h"
#include "data/records/CopyInfo.h"
#include "data/records/EscortBeautyInfo.h"
#include "data/records/GlobalData.h"
#include "data/records/GoodsInfoList.h"
#include "data/records/LeagueInfo.h"
#include "data/records/SelfPlayerInfo.h"
#include "data/records/SkillItemList.h"
#include "data/records/SystemDateInfo.h"
#include "net/CommonMessageAdder.h"
#include "net/MessageUtils.h"

namespace nuvo {

namespace {

std::vector<LearnedSkill> readSkills(MessageIn& in)
{
    return readList(in, in.readUByte(), [](MessageIn& entry) {
        return LearnedSkill{entry.readInt(), entry.readByte()};
    });
}

// `read` fills the members by position, so their order is the order on the wire. Reordering them
// would change which value each one gets.
struct BagEntry {
    static BagEntry read(MessageIn& in) { return {static_cast<BagType>(in.readByte()), in.readShort()}; }

    BagType bag;
    int freePlaces;
};

struct CopyEntry {
    static CopyEntry read(MessageIn& in) { return {in.readInt(), in.readUByte()}; }

    int copyId;
    int usedCount;
};

// Keeps the figure as plain values. A `FigurePlayerInfo` is made only once the whole list has
// proved readable.
struct RankEntry {
    static RankEntry read(MessageIn& in) { return {in.readInt(), in.readId(), FigureData::read(in)}; }

    int rank;
    ObjectId userId;
    FigureData figure;
};

} // namespace

PlayerDataMessageHandler::PlayerDataMessageHandler(Action signedIn)
    : _signedIn(std::move(signedIn))
{
    using Self = PlayerDataMessageHandler;
    listen<&Self::signedIn>(MessageType::ACCOUNT_LOGIN);
    listen<&Self::heartbeatAnswered>(MessageType::ACCOUNT_HEARTBEAT);
    listen<&Self::propertiesUpdated>(MessageType::PLAYER_PROPERTY_UPDATE);
    listen<&Self::bagsUpdated>(MessageType::BAG_UPDATE);
    listen<&Self::copyUpdated>(MessageType::COPY_UPDATE);
    listen<&Self::escortUpdated>(MessageType::ESCORT_UPDATE);
    listen<&Self::arenaRanked>(MessageType::ARENA_RANK);
    listen<&Self::arenaFought>(MessageType::ARENA_FIGHT);
}

void PlayerDataMessageHandler::signedIn(MessageIn& in)
{
    const double serverTime = in.readNumber();
    const ObjectId userId = in.readId();
    const auto figure = FigureData::read(in);
    const int totalHp = in.readInt();
    const int currentHp = in.readInt();
    const int guildLevel = in.readByte();
    // The three lists have the same format and differ only by position: the player's, the pet's,
    // the partner's. Swapping two of them would still decode, but fill the wrong records.
    const auto skills = readSkills(in);
    const auto petSkills = readSkills(in);
    const auto partnerSkills = readSkills(in);
    if (!in.ok())
        return;

    globalData.systemDateInfo->setServerTime(serverTime);
    SelfPlayerInfo& player = *globalData.selfPlayerInfo;
    player.userId = userId;
    figure.applyTo(player);
    player.updateProperty(totalHp, currentHp);
    globalData.leagueInfo->level = guildLevel;
    globalData.skillList->setSkills(skills);
    globalData.petItemInfo->setSkills(petSkills);
    globalData.partnerInfo->setSkills(partnerSkills);
    // Added after the records, so that the scene starts from the new player, clock and skills.
    globalManager.moduleManager->addModule(ModuleType::scene);
    // The callback may be empty. It comes last, when everything from the answer is in place.
    if (_signedIn)
        _signedIn();
}

void PlayerDataMessageHandler::heartbeatAnswered(MessageIn& in)
{
    const double serverTime = in.readNumber();
    // Sets the clock anew with each answer, and so corrects any drift since the sign-in.
    if (in.ok())
        globalData.systemDateInfo->setServerTime(serverTime);
}

void PlayerDataMessageHandler::propertiesUpdated(MessageIn& in)
{
    const int totalHp = in.readInt();
    const int currentHp = in.readInt();
    if (in.ok())
        globalData.selfPlayerInfo->updateProperty(totalHp, currentHp);
}

void PlayerDataMessageHandler::bagsUpdated(MessageIn& in)
{
    const auto bags = readList<BagEntry>(in, in.readUByte());
    if (!in.ok())
        return;
    // Only the bags named in the reply change. If it lists one bag with 5 free places, the others
    // keep their numbers.
    for (const BagEntry& entry : bags)
        globalData.goodsInfoList->setFreePlaces(entry.bag, entry.freePlaces);
}

void PlayerDataMessageHandler::copyUpdated(MessageIn& in)
{
    const int currentCopyId = in.readInt();
    const auto copies = readList<CopyEntry>(in, in.readUByte());
    if (!in.ok())
        return;
    // The current dungeon is replaced by every update, while the counts below change only for the
    // dungeons listed.
    globalData.copyInfo->currentCopyId = currentCopyId;
    for (const CopyEntry& entry : copies)
        globalData.copyInfo->setUsedCount(entry.copyId, entry.usedCount);
}

void PlayerDataMessageHandler::escortUpdated(MessageIn& in)
{
    const bool finished = in.readBoolean();
    const double endTime = in.readNumber();
    // The order of the test matters: `update` changes the record and must not run on a broken
    // reply. When it returns false, the escort is submitted at once. The pointer is set by then,
    // since the adder owns this handler and disposes of it before clearing the pointer.
    if (in.ok() && !globalData.escortBeautyInfo->update(finished, endTime))
        globalData.messageAdder->sendEscortSubmit();
}

void PlayerDataMessageHandler::arenaRanked(MessageIn& in)
{
    const auto ranks = readList<RankEntry>(in, in.readUByte());
    if (!in.ok())
        return;
    std::vector<ArenaRankInfo>& rankData = globalData.arena1Info->rankData;
    // The reply is the whole ranking, not a change to it, so an empty one leaves the list empty.
    // The old figures go with their entries.
    rankData.clear();
    for (const RankEntry& entry : ranks)
        rankData.push_back({entry.rank, entry.figure.makeFigure(entry.userId)});
}

void PlayerDataMessageHandler::arenaFought(MessageIn& in)
{
    in.readByte(); // The arena's kind. Only the ladder is played.
    // The braces fix the order of the reads: the sign's byte, then the three Ints. The fight is
    // reported only if all of them were there.
    const ArenaFightResult result{static_cast<ArenaSign>(in.readByte()), in.readInt(), in.readInt(), in.readInt()};
    if (in.ok())
        globalData.arena1Info->fightReturn(result);
}

} // namespace nuvo
