/*
 * Fills the screen with a first batch of petals, adds one a tick for a while, and moves them all
 * until the time is up or none is left. A petal pairs a motion record, which is pure arithmetic,
 * with the picture that the tick sets from it. The kind is stored before the first petal is made,
 * because it decides the direction, the speeds and the pictures. Heights grow upward here, so
 * rising petals start at 0 and falling ones at the height of the screen.
 */
#include "scene/actions/shows/FlowerBehavior.h"

#include "base/Random.h"
#include "core/PathManager.h"
#include "core/SourceCacheManager.h"
#include "data/types/ShowKind.h"
#include "scene/objects/records/SceneGlobals.h"
#include "ui/ContainerManager.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr int FIRST_PETALS = 30;
// The count is lowered before it is tested, so 99 petals follow the first 30, which makes 129 in a
// full show.
constexpr int CREATING_TICKS = 100;
constexpr int SHOW_TICKS = 600;

// The upper bounds of what is drawn for a petal.
constexpr double START_BAND = 200;
// Sideways speed is drawn from -2 to 2 and upright speed from 0 to 8, the latter signed by the
// flight's direction.
constexpr Point SPEED{2, 8};
constexpr double ROTATION_SPEED = 2;
constexpr double SMALLEST_SCALE = 0.3;

// What differs between the two directions; the ranges are upper bounds for a draw that starts at
// 0.
struct Flight {
    /// 1 for up, -1 for down.
    double direction;
    double scaleRange;
    double scaleSpeed;
};

// First scales run from 0.3 to 0.8 for rising petals and from 0.3 to 0.6 for falling ones.
constexpr Flight RISING{1, 0.5, 0.01};
constexpr Flight FALLING{-1, 0.3, 0.005};

/// The number of the first of a kind's two pictures.
int getFirstPicture(int kind)
{
    switch (kind) {
    case ShowKind::RISING_FLOWERS: return 1;
    case ShowKind::PEACH_BLOSSOM: return 3;
    default: return 5;
    }
}

} // namespace

void FollowItemInfo::tick()
{
    position += speed;
    rotation += rotationSpeed;
    scale += scaleSpeed;
}

bool FollowItemInfo::isEnd() const
{
    return position.x < 0 || position.x > globalData.GAME_WIDTH || position.y > globalData.GAME_HEIGHT;
}

void FlowerBehavior::init(int kind)
{
    // Ends a running show first, so that its petals and its tick do not mix with the new one.
    clear();
    _type = kind;
    for (int i = 0; i < FIRST_PETALS; ++i)
        createRandomItem();
    _createTick = CREATING_TICKS;
    _clearTick = SHOW_TICKS;
    ticks().addTick<&FlowerBehavior::tick>(this);
}

void FlowerBehavior::clear()
{
    ticks().removeTick<&FlowerBehavior::tick>(this);
    _petals.clear();
}

void FlowerBehavior::onDispose()
{
    _petals.clear();
    Object::onDispose();
}

void FlowerBehavior::tick()
{
    --_clearTick;
    if (--_createTick > 0)
        createRandomItem();
    // This comes after the new petal is made, so an empty list means that nothing is left to move.
    // The show ends on its 600th tick at the latest.
    if (_petals.empty() || _clearTick <= 0) {
        clear();
        return;
    }

    for (Petal& petal : _petals) {
        petal.motion.tick();
        petal.image->setVisible(true);
        petal.image->setPosition(petal.motion.position);
        petal.image->setScale(petal.motion.scale);
        petal.image->setRotation(petal.motion.rotation);
    }
    // Petals are taken out only after the loop, since erasing inside it would upset the iteration.
    std::erase_if(_petals, [](const Petal& petal) { return petal.motion.isEnd(); });
}

void FlowerBehavior::createRandomItem()
{
    Random& random = *globalManager.random;
    const bool rises = _type == ShowKind::RISING_FLOWERS;
    const Flight& flight = rises ? RISING : FALLING;
    // The band reaches inward from the edge: a rising petal starts at a height of 0 to 200, a
    // falling one up to 200 below the top.
    const double edge = rises ? 0 : globalData.GAME_HEIGHT;
    const FollowItemInfo motion{
        .position = {random.between(0, globalData.GAME_WIDTH), edge + flight.direction * random.between(0, START_BAND)},
        .speed = {random.between(-SPEED.x, SPEED.x), flight.direction * random.between(0, SPEED.y)},
        .scale = SMALLEST_SCALE + random.between(0, flight.scaleRange),
        .scaleSpeed = random.between(0, flight.scaleSpeed),
        .rotation = random.between(0, 360),
        .rotationSpeed = random.between(0, ROTATION_SPEED),
    };
    // Either of the kind's two pictures is equally likely: 3 or 4 for peach blossom, for example.
    const int picture = getFirstPicture(_type) + (random.real() <= 0.5 ? 0 : 1);

    Owned<Node> image = globalManager.ccCreator->newImageView();
    // It has no place until its first step.
    image->setVisible(false);
    globalManager.containerManager->tipContainer.attach(*image);
    SourceQuote quote = globalManager.sourceCacheManager->setImage(
        *image, globalManager.pathManager->getUISource(concat("outPic/flower", picture, ".png")));
    // The petal owns its picture and the quote for the picture's source, so erasing the petal lets
    // go of both.
    _petals.push_back({motion, std::move(image), std::move(quote)});
}

} // namespace nuvo
