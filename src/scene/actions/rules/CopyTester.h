// Entering and leaving dungeons.
#pragma once

namespace nuvo {

class SceneModule;

class CopyTester {
public:
    explicit CopyTester(SceneModule& sceneModule)
        : _module(sceneModule)
    {
    }

    /// Asks the server, or shows the tip that tells why not.
    void enterCopy(int copyId, int stageIndex = 1);
    void exitCopy();

private:
    SceneModule& _module;
};

} // namespace nuvo
