// The kinds of figure that a look can have. Each has its own folder of sheets and its own frame names.
#pragma once

namespace nuvo {

enum class LookKind { player, monster, npc, pet, collect };

} // namespace nuvo
