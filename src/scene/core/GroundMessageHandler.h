// The replies about what lies and grows on the ground: drops and collectables.
#pragma once

#include "scene/core/SceneMessageHandler.h"

namespace nuvo {

class GroundMessageHandler final : public SceneMessageHandler {
public:
    explicit GroundMessageHandler(SceneModule& sceneModule);

private:
    void dropsAdded(MessageIn& in);
    void dropsRemoved(MessageIn& in);
    void dropUpdated(MessageIn& in);
    void collectsUpdated(MessageIn& in);
    void collectFailed(MessageIn& in);
    void gatherersUpdated(MessageIn& in);
};

} // namespace nuvo
