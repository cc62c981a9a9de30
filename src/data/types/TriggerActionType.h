// The action types under each main type of trigger. docs/formats.md lists their parameters.
#pragma once

#include <cstddef>

namespace nuvo {

enum class WalkAction { point = 1, npc, monster, collect, npcAfterCopy };

enum class FlyAction { point = 1, map, npc, gate, monster, collect };

enum class ModuleEventAction { enterCopy = 1, exitCopy, acceptTask, submitTask, closePanels, submitEscort };

enum class TipsAction { item = 2002, player = 20011 };

enum class IconAction { vip = 901, instructor, gameMaster };

/// The places of the parameters of a link to a player.
namespace PlayerLink {
enum : std::size_t { USER_ID, SERVER_ID, VIP_LEVEL, CAREER };
}

/// The places of the parameters of a link to an item.
namespace ItemLink {
enum : std::size_t { OWNER_ID, ITEM_ID, TEMPLATE_ID, STAGE };
}

} // namespace nuvo
