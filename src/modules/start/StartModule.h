// The first module: loads what the game needs of its files, connects to the game server and signs in.
#pragma once

#include "core/ModuleManager.h"

#include <cstdint>
#include <string>

namespace nuvo {

class LoaderResult;

class StartModule final : public BaseModule {
public:
    static constexpr ModuleType TYPE = ModuleType::startLib;

    /// What the module needs of the start-up.
    struct Wiring {
        std::string serverHost;
        std::uint16_t serverPort = 0;
        /// In seconds. When the server has not answered the sign-in by then, the connection counts as lost.
        double signInDeadline = 0;
        Action clearUpdateView;
        /// Sees to the extension packs that are missing, and says when the game may go on.
        std::function<void(const Action& goOn)> updateExtensionPacks;
    };

    explicit StartModule(Wiring wiring);

    ModuleType getModuleType() const override { return TYPE; }
    void setup(const std::any& data) override;
    /// Signs in again.
    void configure(const std::any& data) override;
    /// The server has answered the sign-in.
    void signedIn();

private:
    void loadSources();
    void uiLoaded();
    void textsLoaded(const LoaderResult& result);
    void templatesLoaded(const LoaderResult& result);
    void connect();
    void connectAnswered(bool connected);
    void awaitSignIn();
    void stopAwaiting();

    Wiring _wiring;
    bool _loaded = false;
    /// On the tick manager's clock.
    double _signInDeadline = 0;
};

} // namespace nuvo
