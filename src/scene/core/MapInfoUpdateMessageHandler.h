// The replies that move the player to a map, and bring other players onto it and off it.
#pragma once

#include "scene/core/SceneMessageHandler.h"

namespace nuvo {

class MapInfoUpdateMessageHandler final : public SceneMessageHandler {
public:
    explicit MapInfoUpdateMessageHandler(SceneModule& sceneModule);

private:
    struct UserEntry;

    void mapEntered(MessageIn& in);
    void usersAdded(MessageIn& in);
    void addUser(const UserEntry& user);
    void usersRemoved(MessageIn& in);
    void userMoved(MessageIn& in);
};

} // namespace nuvo
