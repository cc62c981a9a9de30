// The replies of combat: attacks, chants, hit points, states and buffs.
#pragma once

#include "scene/core/SceneMessageHandler.h"

namespace nuvo {

class TargetUpdateMessageHandler final : public SceneMessageHandler {
public:
    explicit TargetUpdateMessageHandler(SceneModule& sceneModule);

private:
    struct HitEntry;

    void attacked(MessageIn& in);
    void applyHit(const BehaviorInfo& attack, const HitEntry& hit);
    void chanted(MessageIn& in);
    void bloodUpdated(MessageIn& in);
    void stateUpdated(MessageIn& in);
    void buffsUpdated(MessageIn& in);
};

} // namespace nuvo
