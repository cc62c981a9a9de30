// Writes the replies of docs/protocol.md that have a record in them or are sent from several places.
#pragma once

#include "sandbox/server/Zone.h"

namespace nuvo::sandbox {

/// A reply whose fields can be written in one expression.
class Reply : public MessageOut {
public:
    using MessageOut::MessageOut;

    Reply& int8(double value) { return writeByte(value), *this; }
    Reply& int16(double value) { return writeShort(value), *this; }
    Reply& int32(double value) { return writeInt(value), *this; }
    Reply& number(double value) { return writeNumber(value), *this; }
    Reply& flag(bool value) { return writeBoolean(value), *this; }
    Reply& text(std::string_view value) { return writeString(value), *this; }
    Reply& kind(SceneObjType value) { return int8(static_cast<int>(value)); }
    Reply& point(Point value) { return int16(value.x).int16(value.y); }
    Reply& widePoint(Point value) { return int32(value.x).int32(value.y); }

    Reply& path(const Path& points);
    Reply& state(const Actor& actor);
    Reply& buffs(const Actor& actor);
    Reply& look(const Person& person);
    Reply& figure(const Person& person);
    Reply& marriage(const Person& person);
    Reply& oath(const Person& person);
    Reply& skills(const std::vector<int>& ids);
};

Reply playersAdded(const std::vector<const Player*>& players);
Reply monstersAdded(const std::vector<const Actor*>& monsters);
Reply dropAdded(const Drop& drop);
Reply dropRemoved(const Drop& drop);
Reply collectableChanged(const Collectable& collectable);

/// Its route from where it stands; an empty one stops it there.
Reply moved(const Actor& actor);
Reply stateChanged(const Actor& actor);
Reply hpChanged(const Actor& actor);
Reply buffsChanged(const Actor& actor);
Reply dungeonsChanged(const Hero& hero, const Rules& rules);

Reply announcement(const Notice& notice, const Player& about);
/// `sender` may be null.
Reply chat(ChannelType channel, const Player* sender, std::string_view text, double now);
Reply systemLine(std::string_view text);

std::string playerLink(const Player& player);

} // namespace nuvo::sandbox
