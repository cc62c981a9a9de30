// Whom a player is willing to fight.
#pragma once

namespace nuvo {

enum class PKmodeType { PEACE = 0, FREE, REDNAME, TEAM, CLUB };

} // namespace nuvo
