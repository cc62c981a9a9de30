/*
 * Builds the rays of one ring on construction and then moves them from its own tick. A ray is a
 * picture inside a turned holder, so a change of its x position or x scale runs along the holder's
 * angle, outward from the centre. The tick first counts out the delay, then counts anew from 0,
 * lengthens the rays up to half the duration, shortens and fades them after that, and at last
 * disposes the whole view.
 */
#include "scene/actions/shows/FireworkItemView.h"

#include "base/Random.h"
#include "core/PathManager.h"
#include "core/SourceCacheManager.h"
#include "scene/objects/records/SceneGlobals.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr double FIRST_SCALE = 0.01;
constexpr double SCALE_PER_TICK = 0.015;
constexpr double RISING_THRUST = 0.07;
constexpr double RISING_DRIFT = 0.03;
constexpr double FADING_DRIFT = 0.2;

/// A whole number from 1 - `reach` to `reach`.
int drawAround(int reach)
{
    return globalManager.random->upTo(2 * reach) - reach;
}

Color varyColor(Color color)
{
    constexpr int REACH = 100;
    const auto vary = [](int channel) {
        // The clamp keeps a channel such as 200, which may come out as 101 to 300, from wrapping
        // round in the narrow type.
        return static_cast<std::uint8_t>(std::clamp(channel + drawAround(REACH), 0, 255));
    };
    return {vary(color.r), vary(color.g), vary(color.b)};
}

/// The rays of the first half are slower toward its middle, which makes the ring look tilted.
double getSpeedFactor(int number, int rays)
{
    constexpr double SLOWEST = 0.2;
    constexpr double SLOPE = 0.9;
    const int half = rays / 2;
    const int quarter = half / 2;
    // With 12 rays, half is 6 and quarter is 3: ray 1 gets 0.9 * 2 / 3 = 0.6, ray 3 gets the floor
    // of 0.2, and rays 6 to 12 get 1.
    return number < half ? std::max(SLOWEST, SLOPE * std::abs(quarter - number) / quarter) : 1;
}

/// From 0.8 to 1.2, in tenths.
double drawLengthFactor()
{
    return 0.7 + 0.1 * globalManager.random->upTo(5);
}

} // namespace

FireworkItemView::FireworkItemView(Color color, Shape shape)
    : _shape(shape)
{
    for (int number = 1; number <= shape.rays; ++number)
        addRay(number, color);
    ticks().addTick<&FireworkItemView::tick>(this);
}

void FireworkItemView::onDispose()
{
    // The rays hold plain pointers to child pictures, so they go before the base class disposes
    // the node.
    _rays.clear();
    Node::onDispose();
}

void FireworkItemView::addRay(int number, Color color)
{
    constexpr int ANGLE_REACH = 20;

    Node& holder = addChild(makeOwned<Node>());
    Node& image = holder.addChild(globalManager.ccCreator->newImageView());
    image.setAnchorPoint(Anchor::centreLeft);
    image.setScaleX(FIRST_SCALE);
    image.setColor(varyColor(color));
    // With 12 rays the even step is 30 degrees, and the draw shifts a ray by -19 to 20 degrees
    // from it.
    holder.setRotation(360.0 / _shape.rays * number + drawAround(ANGLE_REACH));

    const std::string path = globalManager.pathManager->getUISource("outPic/firework.png");
    _rays.push_back({&image, globalManager.sourceCacheManager->setImage(image, path),
                     getSpeedFactor(number, _shape.rays), drawLengthFactor()});
}

void FireworkItemView::tick()
{
    ++_timeCount;
    if (!_isDelayOver) {
        // A delay of 5 ends on the sixth tick, and even a delay of 0 uses up one tick in which
        // nothing moves.
        _isDelayOver = _timeCount > _shape.delay;
        if (_isDelayOver)
            _timeCount = 0;
        return;
    }
    if (_timeCount > _shape.duration) {
        dispose();
        return;
    }

    // A duration of 30 has its peak at 15: ticks 1 to 14 rise, 15 to 30 fade, and tick 31 disposes
    // the view.
    const double peak = std::floor(_shape.duration / 2.0);
    const double ticksLeft = _shape.duration - _timeCount;
    const bool isRising = _timeCount < peak;
    for (const Ray& ray : _rays) {
        _offsetX +=
            isRising ? (peak - _timeCount) / peak * RISING_THRUST * ray.speed + RISING_DRIFT : FADING_DRIFT * ray.speed;
        ray.image->setPositionX(_offsetX);
        ray.image->setScaleX((isRising ? _timeCount : ticksLeft) * SCALE_PER_TICK * ray.speed * ray.length);
        // Dividing by the length of the fade starts it at full opacity for odd durations too: 31
        // has its peak at 15, and 16 / 16 * 255 is 255.
        if (!isRising)
            ray.image->setOpacity(ticksLeft / (_shape.duration - peak) * 255);
    }
}

} // namespace nuvo
