// The movie of an arena challenge, which the server has already decided.
#pragma once

#include "data/records/ArenaInfo.h"
#include "scene/actions/shows/BaseFightBehavior.h"

namespace nuvo {

class ArenaFightBehavior final : public BaseFightBehavior {
public:
    explicit ArenaFightBehavior(SceneModule& sceneModule);

    /// The opponent is the player of the challenged rank.
    void init(const ArenaFightResult& result);

private:
    void showResult() override;

    ArenaFightResult _fightResult;
};

} // namespace nuvo
