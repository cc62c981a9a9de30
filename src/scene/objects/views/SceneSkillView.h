// The name of a skill, popping up beside the hero when it is cast.
#pragma once

#include "core/SourceQuote.h"
#include "scene/objects/views/SceneBloodView.h"

namespace nuvo {

class SceneSkillView final : public Node {
public:
    /// Hangs one on the effects layer, where it stays for 64 ticks.
    static void show(int skillId, Point scenePos, BlowKind kind);

    SceneSkillView(int skillId, BlowKind kind);

private:
    void onDispose() override;
    void tick();
    void applyStep();

    SourceQuote _namePicture;
    int _tickCount = 0;
};

} // namespace nuvo
