// The state of the bosses on a world-boss or elite-boss map. The scene only keeps it, and empties it with the map.
#pragma once

#include "base/Bytes.h"

namespace nuvo {

struct SceneWorldBossInfo {
    void clear() { *this = {}; }

    /// Monster row ids.
    std::vector<int> worldBosses;
    std::vector<int> eliteBosses;
    double bossHp = 0;
    std::string killerName;
};

} // namespace nuvo
