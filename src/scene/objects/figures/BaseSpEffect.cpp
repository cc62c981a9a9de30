/*
 * Runs effects that own their pieces and emit them. A bullet has one piece from construction and
 * flies with it to a target, where it shows an impact and goes. Paced effects ask their subclass
 * for the place of each piece and count the ends reported back, so that an emitter can release
 * itself after the last one.
 */
#include "scene/objects/figures/BaseSpEffect.h"

#include "base/Random.h"
#include "core/GlobalManager.h"
#include "data/records/GlobalData.h"
#include "scene/objects/figures/EffectCreator.h"

#include <numbers>

namespace nuvo {

namespace {

constexpr double DEFAULT_BULLET_SPEED = 20;
constexpr int DEFAULT_TICKS_PER_PIECE = 3;

/// Turns a scene point into a node position, and back.
Point flipY(Point point)
{
    return {point.x, -point.y};
}

/// A row that gives 0 gives no pace, as one that gives a bullet no speed.
int orDefault(int ticksPerPiece)
{
    return ticksPerPiece != 0 ? ticksPerPiece : DEFAULT_TICKS_PER_PIECE;
}

double scatter(double extent)
{
    // Half the extent is taken off to centre the draw: for 100, a draw of 30 gives -20. An extent
    // below 1 would truncate to an empty range.
    return extent >= 1 ? globalManager.random->upTo(truncateToInt(extent)) - extent / 2 : 0;
}

} // namespace

void BaseSpEffect::play()
{
    if (!isDisposed())
        globalManager.tickManager->addTick<&BaseSpEffect::tick>(this);
}

void BaseSpEffect::move(Point scenePoint)
{
    _scenePoint = scenePoint;
    setPosition(flipY(scenePoint));
}

void BaseSpEffect::stopTick()
{
    globalManager.tickManager->removeTick<&BaseSpEffect::tick>(this);
}

BaseEffect& BaseSpEffect::createEffect(Point offset)
{
    const double lift = globalData.GAME_HEIGHT - UI_HEIGHT / 2.0;
    BaseEffect& piece = *_effects.emplace_back(makeOwned<BaseEffect>(_info, false));
    attach(piece);
    piece.move({offset.x, offset.y - lift});
    piece.play();
    return piece;
}

void BaseSpEffect::onDispose()
{
    reportEnd();
    for (const Owned<BaseEffect>& piece : _effects)
        piece->dispose();
    Node::onDispose();
}

// The initialisers rely on the order of the members, with the speed settled first. A speed of 0
// with a stop distance of 5 makes both 20.
BulletSpEffect::BulletSpEffect(const EffectTemplateInfo& info, double speed, double stopDistance)
    : BaseSpEffect(info)
    , _speed(speed > 0 ? speed : DEFAULT_BULLET_SPEED)
    , _stopDistance(std::max(stopDistance, _speed))
    , _piece(createEffect({}))
    , _moveController(*this, EffectController::Property::move)
{
}

void BulletSpEffect::setTarget(Point scenePoint)
{
    _target = flipY(scenePoint);
    _moveController.start(_target, _speed);
    play();

    const Point flight = _target - getPosition();
    // The arguments are x, then y, so the angle counts from +y. Taking 90 off gives 0 degrees for
    // a flight along +x and 90 for one along -y.
    _piece.setRotation(std::atan2(flight.x, flight.y) * 180 / std::numbers::pi - 90);
}

void BulletSpEffect::tick(Tick tick)
{
    _moveController.tick(tick.tickCount);
    // `moveEnd` puts the impact at this point, which the bullet has reached, and not at the
    // target.
    _scenePoint = flipY(getPosition());
    if (getPointDistance(getPosition(), _target) < _stopDistance) {
        moveEnd();
        dispose();
    }
}

void BulletSpEffect::moveEnd()
{
    if (_info.completeEffect <= 0)
        return;
    SceneEffect* impact =
        globalManager.effectCreator->setEffect(_info.completeEffect, _scenePoint, _scenePoint, getParent());
    if (impact && impact->getInfo().bound == 1)
        impact->setRotation(_piece.getRotation());
}

PacedSpEffect::PacedSpEffect(const EffectTemplateInfo& info, int ticksPerPiece, bool autoRelease)
    : BaseSpEffect(info)
    , _ticksPerPiece(ticksPerPiece)
    , _autoRelease(autoRelease)
{
    play();
}

void PacedSpEffect::tick(Tick)
{
    if (_emittedCount >= _info.count) {
        stopTick();
        // A row without pieces has no piece whose end would release it.
        releaseWhenDone();
    } else if (++_frameCount >= _ticksPerPiece) {
        // For 3 ticks a piece and a count of 2, pieces come at ticks 3 and 6, and tick 7 stops the
        // tick.
        _frameCount = 0;
        createEffect(placePiece(++_emittedCount)).setCallback(bindWeak(this, &PacedSpEffect::pieceEnded));
    }
}

void PacedSpEffect::pieceEnded()
{
    ++_completeCount;
    releaseWhenDone();
}

void PacedSpEffect::releaseWhenDone()
{
    if (_autoRelease && _completeCount >= _info.count)
        dispose();
}

LineSpEffect::LineSpEffect(const EffectTemplateInfo& info, Point endPoint, int speedCount)
    : PacedSpEffect(info, orDefault(speedCount), true)
    , _endPoint(endPoint)
{
}

Point LineSpEffect::placePiece(int number)
{
    // From 0 to 100 with a count of 4, the pieces lie at 25, 50, 75 and 100. The count is above 0
    // here, since `tick` asks for a place only while fewer pieces than that are out.
    return (_endPoint - _scenePoint) * number / _info.count;
}

RangeSpEffect::RangeSpEffect(const EffectTemplateInfo& info, const Rect& area, int speedCount, bool autoRelease)
    : PacedSpEffect(info, orDefault(speedCount) + 1, autoRelease)
    , _areaSize{area.width, area.height}
{
    move({area.x, area.y});
}

Point RangeSpEffect::placePiece(int)
{
    return {scatter(_areaSize.width), scatter(_areaSize.height)};
}

} // namespace nuvo
