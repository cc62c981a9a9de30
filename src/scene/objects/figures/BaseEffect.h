// A frame effect: one row of the effect table, played from one sheet.
#pragma once

#include "core/SourceQuote.h"
#include "core/TickManager.h"
#include "engine/Sprite.h"
#include "scene/objects/figures/SceneEffect.h"

namespace nuvo {

class BaseEffect final : public SceneEffect {
public:
    /// At its end it stops, with `stopAtEnd`; else it disposes itself, with `autoDispose`; else it leaves its parent.
    explicit BaseEffect(const EffectTemplateInfo& info, bool autoDispose = true, bool stopAtEnd = false);

    /// From the first frame, once the sheet is ready. The wait counts against the row's time.
    void play() override;
    /// The last frame stays.
    void stop();
    void move(Point scenePoint) override;

    void setStopAtEnd(bool stopAtEnd) { _stopAtEnd = stopAtEnd; }
    /// -1 mirrors the picture.
    void setScaleDir(double scale) { _sprite.setScaleX(scale); }

    const Sprite& getSprite() const { return _sprite; }

protected:
    void onDispose() override;

private:
    void doPlay();
    void tick(Tick tick);
    bool isTimeUp() const;
    void setToPos();
    void end();

    bool _autoDispose;
    bool _stopAtEnd;
    bool _isPlaying = false;
    /// It steps on every second tick call.
    bool _resting = true;
    /// A place in the row's list, from 0.
    std::size_t _currentFrame = 0;
    double _startTime = 0;

    Sprite _sprite;
    SourceQuote _sheet;
    /// One for each entry of the row's list; null where the picture stays.
    std::vector<FrameHandle> _frames;
};

} // namespace nuvo
