// Every stop of the own hero.
#pragma once

namespace nuvo {

class SceneModule;

class ClearPathTester {
public:
    explicit ClearPathTester(SceneModule& sceneModule)
        : _module(sceneModule)
    {
    }

    /// Stops the hero without telling the server, and forgets a route across maps.
    void clearPath();
    /// `clearPath`, ends the gathering, and tells the server where the hero stands.
    void stopMoving();

private:
    SceneModule& _module;
};

} // namespace nuvo
