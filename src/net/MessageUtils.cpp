/*
 * Decodes the parts that several replies have in common and copies them into live figures.
 * Decoding and applying are separate steps: the readers report no failure themselves, so a handler
 * reads its whole reply, asks `in.ok()`, and only then applies the values. The order of the reads
 * is the layout of the message.
 */
#include "net/MessageUtils.h"

#include "data/records/GlobalData.h"

namespace nuvo {

Point readPoint(ByteArray& in)
{
    // Braces evaluate from left to right, so x is read before y. Function arguments in parentheses
    // would not promise that order.
    return {static_cast<double>(in.readShort()), static_cast<double>(in.readShort())};
}

Point readWidePoint(ByteArray& in)
{
    return {static_cast<double>(in.readInt()), static_cast<double>(in.readInt())};
}

Path readPath(ByteArray& in)
{
    return readList(in, in.readShort(), readPoint);
}

double readSpeed(ByteArray& in)
{
    return in.readUByte() / speedOffset;
}

SceneObjType readKind(ByteArray& in)
{
    return static_cast<SceneObjType>(in.readByte());
}

std::vector<int> readBuffs(ByteArray& in)
{
    return readList(in, in.readUByte(), std::mem_fn(&ByteArray::readInt));
}

LookData LookData::read(ByteArray& in)
{
    LookData look;
    for (int count = in.readUByte(); count > 0; --count) {
        // Both fields are read before the slot is tested, so an entry with an unknown slot is
        // passed over without shifting the next one. Slot 0 is refused as well, as `applyTo`
        // starts at 1.
        const int slot = in.readUByte();
        const int value = in.readInt();
        if (slot > 0 && slot < std::ssize(look.styleBin))
            look.styleBin[slot] = value;
    }
    look.isHorse = in.readBoolean();
    look.buffChangeId = in.readInt();
    // Any value but 1 counts as a monster.
    look.buffChangeType = in.readByte() == 1 ? BuffChangeType::partner : BuffChangeType::monster;
    return look;
}

void LookData::applyTo(PlayerCharacterInfo& look) const
{
    if (look.getStyleBin() == styleBin && look.isHorse == isHorse && look.buffChangeId == buffChangeId
        && look.buffChangeType == buffChangeType)
        return;

    for (std::size_t slot = 1; slot < styleBin.size(); ++slot)
        look.setStyleBin(static_cast<StyleSlot>(slot), styleBin[slot]);
    look.isHorse = isHorse;
    look.buffChangeId = buffChangeId;
    look.buffChangeType = buffChangeType;
    // Called once, after all the fields are in place, so that no half-changed look is announced.
    look.updateStyleBin();
}

FigureData FigureData::read(ByteArray& in)
{
    FigureData figure;
    FigureValues& values = figure.values;
    values.nick = in.readString();
    values.level = in.readShort();
    values.career = in.readByte();
    values.serverId = in.readShort();
    values.combinedServerId = in.readShort();
    values.vipLevel = in.readByte();
    values.combat = in.readInt();
    values.uniteId = in.readId();
    values.uniteName = in.readString();
    values.uniteJob = static_cast<UniteJob>(in.readByte());
    values.pvpMode = static_cast<PKmodeType>(in.readByte());
    values.touXianLevel = in.readByte();
    figure.look = LookData::read(in);
    return figure;
}

void FigureData::applyTo(FigurePlayerInfo& figure) const
{
    figure.serverId = values.serverId;
    figure.combinedServerId = values.combinedServerId;
    figure.combat = values.combat;
    figure.setLevel(values.level);

    if (figure.nick != values.nick)
        figure.setNick(values.nick);
    if (figure.vipLevel != values.vipLevel)
        figure.setVipLevel(values.vipLevel);
    // `std::exchange` stores the new name and yields the old one for the comparison. It stands
    // first so that it always runs, and the name is already new when `updateUniteId` is called. A
    // change of the job alone also leads to that call.
    if (std::exchange(figure.uniteName, values.uniteName) != values.uniteName || figure.uniteId != values.uniteId
        || figure.uniteJob != values.uniteJob)
        figure.updateUniteId(values.uniteId, values.uniteJob);
    if (figure.pvpMode != values.pvpMode)
        figure.setPvpMode(values.pvpMode);
    if (figure.touXianLevel != values.touXianLevel)
        figure.setTouXianLevel(values.touXianLevel);

    // The career chooses the sex, the default clothes and the weapon.
    const bool otherCareer = figure.career != values.career;
    figure.setCareer(values.career);
    figure.sex = figure.characterInfo.sex;
    look.applyTo(figure.characterInfo);
    // `look.applyTo` returns early when the look is the same, so a change of career alone would
    // otherwise go unannounced.
    if (otherCareer)
        figure.characterInfo.updateStyleBin();
}

Owned<FigurePlayerInfo> FigureData::makeFigure(ObjectId userId) const
{
    auto figure = makeOwned<FigurePlayerInfo>();
    figure->userId = userId;
    applyTo(*figure);
    return figure;
}

MarriageData MarriageData::read(ByteArray& in)
{
    // For a single player the flag is all there is; neither an id nor a name follows.
    if (!in.readBoolean())
        return {};
    in.readId(); // The spouse's, for which nothing asks.
    return {in.readString()};
}

OathData OathData::read(ByteArray& in)
{
    return in.readBoolean() ? OathData{in.readUByte(), in.readString()} : OathData{};
}

} // namespace nuvo
