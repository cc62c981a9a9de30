// A client with the least resources that it starts on, and an update service for it.
#pragma once

#include "core/GlobalManager.h"
#include "engine/Label.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestClient.h"

#include <gmock/gmock.h>

namespace nuvo {

class BootTest : public testing::Test {
protected:
    BootTest()
    {
        resources.write("res/data/nuvosy.txt", std::string(4, '\0'));
        resources.write("res/data/yuyanbao.txt",
                        R"({"sdk.tips2": "refused: %s", "sdk.tips3": "no reply", "sdk.tips4": "4", "sdk.tips5": "5"})");
        setup.settings.loginHost = http.url();
    }

    /// Ends the client before, as a new start of the program would.
    TestClient& launch()
    {
        game.reset();
        return game.emplace(setup);
    }

    TestClient& launch(Platform platform, int sdkId)
    {
        setup.settings.platform = platform;
        setup.sdkId = sdkId;
        return launch();
    }

    static bool isHandedOver() { return globalManager.tickManager != nullptr; }

    /// Empty when there is no start-up view.
    std::string tip()
    {
        const Label* label = game->find<Label>("tipLabel");
        return label ? label->getString() : "";
    }

    LogCapture log;
    TempFolder resources;
    TempFolder writable;
    HttpServer http;
    TestSetup setup{.resources = resources.path(), .writable = writable.path()};
    std::optional<TestClient> game;
};

} // namespace nuvo
