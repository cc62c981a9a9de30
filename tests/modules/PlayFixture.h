// The real client in the sandbox's town, with short ways to what the screen shows.
#pragma once

#include "engine/Label.h"
#include "sandbox/server/Replies.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"
#include "ui/BasePanel.h"
#include "ui/ContainerManager.h"

#include <gmock/gmock.h>

namespace nuvo {

class PlayFixture : public testing::Test {
protected:
    using Reply = sandbox::Reply;

    static constexpr int TOWN = 1001;
    static constexpr int FIELD = 1201;
    static constexpr int ELDER = 101;

    void SetUp() override;

    /// The client has taken it when this returns, one frame later.
    void push(const MessageOut& reply);
    std::size_t countSent(MessageType code) const { return world.wire.requestsOf(code).size(); }
    /// Cuts the connection, confirms the alert, and waits for the world.
    void reconnect();

    /// The labels that can be seen below a node, from back to front.
    static std::vector<Label*> labelsOf(const Node& node);
    static std::vector<std::string> textsOf(const Node& node);
    void tapText(const Node& within, std::string_view text);

    static SceneModule& scene() { return TestWorld::scene(); }
    static SelfScenePlayerInfo& hero() { return *scene().sceneInfo->getSelfPlayer(); }
    static ContainerManager& layers() { return *globalManager.containerManager; }
    static BasePanel* popup() { return globalData.uiClickContainer->getPanel(); }

    LogCapture log;
    TestWorld world;
    TestClient& client = world.client;
};

} // namespace nuvo
