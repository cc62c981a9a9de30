/*
 * Plays a firework show as a series of bursts at random places on the screen. init picks the
 * programme for a kind and starts the tick, which adds the views of a burst at fixed intervals.
 * After the last burst it calls clear, which also cuts a show short.
 */
#include "scene/actions/shows/FireworkBehavior.h"

#include "base/Random.h"
#include "data/types/ShowKind.h"
#include "scene/actions/shows/FireworkItemView.h"
#include "scene/objects/records/SceneGlobals.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

struct Programme {
    int kind;
    int createTick;
    int bursts;
};

constexpr Programme PROGRAMMES[] = {
    {ShowKind::SMALL_FIREWORKS, 30, 3},
    {ShowKind::LARGE_FIREWORKS, 30, 9},
    {ShowKind::GRAND_FIREWORKS, 15, 20},
};

constexpr Color COLORS[] = {{220, 20, 60}, {255, 53, 154},  {255, 0, 255}, {0, 202, 202}, {40, 255, 40},
                            {255, 215, 0}, {238, 130, 238}, {0, 255, 255}, {154, 255, 2}, {249, 249, 0},
                            {255, 88, 9},  {255, 0, 128},   {124, 252, 0}, {0, 250, 154}};

constexpr FireworkItemView::Shape LAYERS[] = {{.duration = 120, .rays = 16, .delay = 0},
                                              {.duration = 80, .rays = 8, .delay = 20}};

const Programme* findProgramme(int kind)
{
    const Programme* found = std::ranges::find(PROGRAMMES, kind, &Programme::kind);
    return found != std::end(PROGRAMMES) ? found : nullptr;
}

// Keeps a burst off the edges: a length of 960 gives 151 to 810. On a screen too small for both
// margins the range shrinks to 1, giving 151.
double drawCoordinate(double screenLength)
{
    constexpr double MARGIN = 150;
    return MARGIN + globalManager.random->upTo(std::max(1, truncateToInt(screenLength - 2 * MARGIN)));
}

} // namespace

bool FireworkBehavior::isKnownKind(int kind)
{
    return findProgramme(kind) != nullptr;
}

void FireworkBehavior::init(int kind)
{
    const Programme* programme = findProgramme(kind);
    // Once a show has had a burst, a lower kind cannot replace it, while the same or a higher kind
    // starts afresh.
    if (!programme || (_count > 0 && _type > kind))
        return;
    clear();
    _type = kind;
    _createTick = programme->createTick;
    _createCount = programme->bursts;
    // Set to the full interval, so the first burst comes on the very next tick.
    _time = _createTick;
    ticks().addTick<&FireworkBehavior::tick>(this);
}

void FireworkBehavior::clear()
{
    ticks().removeTick<&FireworkBehavior::tick>(this);
    _count = 0;
}

void FireworkBehavior::tick()
{
    // An interval of 30 means a burst on every 31st tick, so three bursts fall on ticks 1, 32 and
    // 63.
    if (++_time <= _createTick)
        return;
    _time = 0;

    // Drawn once per burst, so both layers share colour and centre.
    const Color color = COLORS[globalManager.random->upTo(std::size(COLORS)) - 1];
    const Point centre{drawCoordinate(globalData.GAME_WIDTH), drawCoordinate(globalData.GAME_HEIGHT)};
    for (const FireworkItemView::Shape& shape : LAYERS)
        globalManager.containerManager->tipContainer.addChild(makeOwned<FireworkItemView>(color, shape))
            .setPosition(centre);
    if (++_count >= _createCount)
        clear();
}

} // namespace nuvo
