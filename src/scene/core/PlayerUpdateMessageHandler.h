// The replies that change a player who is on the map: look, mount, companions, level, family.
#pragma once

#include "scene/core/SceneMessageHandler.h"

namespace nuvo {

class PlayerUpdateMessageHandler final : public SceneMessageHandler {
public:
    explicit PlayerUpdateMessageHandler(SceneModule& sceneModule);

private:
    void figureUpdated(MessageIn& in);
    void styleUpdated(MessageIn& in);
    void riderUpdated(MessageIn& in);
    void petUpdated(MessageIn& in);
    void partnerUpdated(MessageIn& in);
    void levelledUp(MessageIn& in);
    void marriageUpdated(MessageIn& in);
    void oathUpdated(MessageIn& in);
    void campUpdated(MessageIn& in);
    void jumped(MessageIn& in);

    /// Whatever follows the player keeps up.
    void setSpeed(ScenePlayerInfo& player, double speed);
};

} // namespace nuvo
