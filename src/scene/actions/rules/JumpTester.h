// The jumps that the server or a hit imposes on a character.
#pragma once

#include "scene/actions/behaviors/BehaviorInfo.h"

namespace nuvo {

class SceneModule;

class JumpTester {
public:
    explicit JumpTester(SceneModule& sceneModule)
        : _module(sceneModule)
    {
    }

    /// The own hero's wish to jump. It has no jump of its own, so this only stops it.
    void doJump();
    /// A character without a view, or one that is jumping already, is put there at once.
    void otherDoJump(ObjectId id, SceneObjType kind, Point target, JumpType type);

private:
    SceneModule& _module;
};

} // namespace nuvo
