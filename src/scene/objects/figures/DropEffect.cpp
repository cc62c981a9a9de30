/*
 * Throws up an effect chosen by goods category: it rises and falls on one line, spinning and
 * growing, and comes to rest at its origin. The tick is started only if the effect could be
 * created.
 */
#include "scene/objects/figures/DropEffect.h"

#include "base/Random.h"
#include "core/GlobalManager.h"
#include "core/TickManager.h"
#include "data/types/CategoryType.h"
#include "scene/objects/figures/EffectCreator.h"

namespace nuvo {

namespace {

constexpr double THROW_SPEED = -18;
constexpr double FIRST_SCALE = 0.2;
constexpr double GROWTH = 0.1;
constexpr double FULL_SCALE = 1.6;
/// Degrees a tick, and as many again at most by chance.
constexpr int SPIN = 10;

int effectOf(int goodsCategory)
{
    switch (goodsCategory) {
    case CategoryType::copperType: return 101;
    case 271: return 99;
    case 272: return 102;
    default: return 98;
    }
}

} // namespace

DropEffect::DropEffect(int goodsCategory, Node& parent)
    : _effect(globalManager.effectCreator->create(effectOf(goodsCategory), {}, {}, true, FIRST_SCALE))
    , _speed(THROW_SPEED)
{
    if (!_effect)
        return;
    parent.attach(*_effect);
    _effect->play();
    globalManager.tickManager->addTick<&DropEffect::tick>(this);
}

void DropEffect::onDispose()
{
    _effect.reset();
    Object::onDispose();
}

void DropEffect::tick()
{
    _offset += _speed;
    // From an offset of 0 the sums run -18, -35 and on to -171 at ticks 18 and 19, and are back at
    // 0 on tick 37, where it lands.
    if (_offset >= 0) {
        globalManager.tickManager->removeTick<&DropEffect::tick>(this);
        _effect->move({});
        _effect->setRotation(0);
        _effect->setScale(FULL_SCALE);
        return;
    }

    ++_speed;
    _effect->move({0, _offset});
    _effect->setRotation(_effect->getRotation() + SPIN + globalManager.random->upTo(SPIN));
    // From 0.2 this takes about 14 ticks, so it has its full size before the top of the throw.
    if (const double scale = _effect->getScaleX(); scale < FULL_SCALE)
        _effect->setScale(scale + GROWTH);
}

} // namespace nuvo
