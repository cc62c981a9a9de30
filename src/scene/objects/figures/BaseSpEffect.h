// Emitted effects: a bullet, a line and an area. Each emits pieces, frame effects that play the emitter's own row.
#pragma once

#include "scene/objects/figures/BaseEffect.h"
#include "scene/objects/figures/EffectController.h"

namespace nuvo {

class BaseSpEffect : public SceneEffect {
public:
    using SceneEffect::SceneEffect;

    /// Starts the tick.
    void play() final;
    void move(Point scenePoint) override;

    /// In order of emission, with those that have ended.
    const std::vector<Owned<BaseEffect>>& getPieces() const { return _effects; }

protected:
    virtual void tick(Tick tick) = 0;
    void stopTick();
    /// Emits a piece at a scene offset from the emitter.
    BaseEffect& createEffect(Point offset);
    void onDispose() override;

private:
    std::vector<Owned<BaseEffect>> _effects;
};

/// Flies to a point, shows the row's impact there and disposes itself.
class BulletSpEffect final : public BaseSpEffect {
public:
    /// A speed of 0 or below is the default one, and the stop distance is never below the speed.
    BulletSpEffect(const EffectTemplateInfo& info, double speed, double stopDistance);

    /// Launches it from where it was moved to.
    void setTarget(Point scenePoint);

private:
    void tick(Tick tick) override;
    void moveEnd();

    double _speed;
    double _stopDistance;
    /// In node space.
    Point _target;
    BaseEffect& _piece;
    EffectController _moveController;
};

/// Emits the row's `count` pieces one after the other, starting at once.
class PacedSpEffect : public BaseSpEffect {
protected:
    /// With `autoRelease` it disposes itself when all pieces have ended.
    PacedSpEffect(const EffectTemplateInfo& info, int ticksPerPiece, bool autoRelease);

    /// The scene offset of a piece, counted from 1.
    virtual Point placePiece(int number) = 0;

private:
    void tick(Tick tick) final;
    void pieceEnded();
    void releaseWhenDone();

    int _ticksPerPiece;
    bool _autoRelease;
    int _frameCount = 0;
    int _emittedCount = 0;
    int _completeCount = 0;
};

/// Lays its pieces at even steps from the point it is moved to, the last one on the end point.
class LineSpEffect final : public PacedSpEffect {
public:
    LineSpEffect(const EffectTemplateInfo& info, Point endPoint, int speedCount);

private:
    Point placePiece(int number) override;

    Point _endPoint;
};

/// Scatters its pieces around the area's origin, one every `speedCount` + 1 ticks.
class RangeSpEffect final : public PacedSpEffect {
public:
    RangeSpEffect(const EffectTemplateInfo& info, const Rect& area, int speedCount, bool autoRelease = true);

private:
    Point placePiece(int number) override;

    Size _areaSize;
};

} // namespace nuvo
