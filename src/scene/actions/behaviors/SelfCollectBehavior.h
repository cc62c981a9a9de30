// The own hero's gathering: the progress bar, the requests, and going on to the next of the same kind.
#pragma once

#include "base/Object.h"
#include "data/types/GlobalEventType.h"

namespace nuvo {

class SceneModule;
class SelfScenePlayerInfo;
struct CollectTemplateInfo;

class SelfCollectBehavior final : public Object {
public:
    SelfCollectBehavior(SelfScenePlayerInfo& hero, SceneModule& sceneModule);

    /// Starts on the collectable that the hero's record names, unless that is gone or of the hero's own camp.
    void init();
    void stop();

private:
    void onDispose() override { stop(); }
    void barComplete(ProgressKind kind);
    void goOnToNext();

    SelfScenePlayerInfo& _hero;
    SceneModule& _module;
    /// Of the last one started.
    const CollectTemplateInfo* _collectTemplate = nullptr;
};

} // namespace nuvo
