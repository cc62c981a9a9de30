// Steps one character's animation on the tick list.
#pragma once

#include "core/TickManager.h"
#include "data/types/AnimaInfoList.h"

namespace nuvo {

class BaseCharacter;

class AnimaController final : public Object {
public:
    explicit AnimaController(BaseCharacter& character);

    /// The first frame shows when the running countdown ends.
    void doAnima(const CharacterAnimaInfo& anima);
    const CharacterAnimaInfo* getAnima() const { return _currentAnima; }
    void setDir(DirectType dir) { _dir = dir; }

    void startTick();
    void stopTick();

private:
    void tick(Tick tick);

    BaseCharacter& _character;
    const CharacterAnimaInfo* _currentAnima = nullptr;
    DirectType _dir = DirectType::none;
    /// Counted from 1, within one direction's block.
    int _currentFrame = 1;
    /// Tick calls until the next step.
    int _frameCount = 1;
    bool _hadCallComplete = false;
};

} // namespace nuvo
