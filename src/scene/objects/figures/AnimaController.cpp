/*
 * Counts tick calls down to the next step, and at each step hands the character one place of the
 * current animation to draw. `doAnima` only swaps the animation and rewinds; the running tick does
 * the rest.
 */
#include "scene/objects/figures/AnimaController.h"

#include "scene/objects/figures/BaseCharacter.h"

namespace nuvo {

AnimaController::AnimaController(BaseCharacter& character)
    : _character(character)
{
}

void AnimaController::doAnima(const CharacterAnimaInfo& anima)
{
    if (&anima == _currentAnima || (_currentAnima && !_currentAnima->canReplace(anima)))
        return;
    _currentAnima = &anima;
    _currentFrame = 1;
    _hadCallComplete = false;
}

void AnimaController::startTick()
{
    globalManager.tickManager->addTick<&AnimaController::tick>(this);
}

void AnimaController::stopTick()
{
    globalManager.tickManager->removeTick<&AnimaController::tick>(this);
}

void AnimaController::tick(Tick tick)
{
    constexpr int IDLE_TICKS = 8;
    if (--_frameCount > 0)
        return;
    _frameCount = _currentAnima ? _currentAnima->timePerFrame : IDLE_TICKS;
    if (!_currentAnima)
        return;

    const int lastFrame = _currentAnima->dirFrameCount;
    if (_currentFrame > lastFrame && !_currentAnima->doRepeat) {
        // Put back before the callback, which may start another animation at frame 1. With 4
        // frames and an advance of 1 a step, frame 4 is drawn at step 4 and the end is reported at
        // step 5, so the last picture gets its full time.
        _currentFrame = lastFrame;
        if (!std::exchange(_hadCallComplete, true))
            _character.animaComplete();
        return;
    }
    if (_currentFrame > lastFrame)
        _currentFrame = 1;

    if (const auto place = _currentAnima->getFrameByIndex(_currentFrame, _dir))
        _character.setFrame(*place);
    // A slow frame skips pictures instead of slowing the animation; a clock that went back holds the picture.
    _currentFrame += std::clamp(tick.tickCount, 0, lastFrame);
}

} // namespace nuvo
