/*
 * Turns one hit or heal into a short-lived label. The constructor fixes the text, colour, size and
 * a random drift; `move` sets the starting point, and `play` starts the ticks that animate the
 * label and finally dispose the view. The label stays hidden until a tick has given it a place and
 * a scale.
 */
#include "scene/objects/views/SceneBloodView.h"

#include "base/Random.h"
#include "base/Text.h"
#include "core/YuyanbaoManager.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/LibSceneObjController.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr Color PLAYERATTACK_COLOR{255, 214, 74};
constexpr Color PETATTACK_COLOR{110, 226, 255};
constexpr Color PARTNERATTACK_COLOR{214, 158, 255};
constexpr Color BEHIT_COLOR{255, 84, 70};

constexpr int LIFE_TICKS = 40;
constexpr int GROW_TICKS = 5;
constexpr double LARGEST = 1.4;
constexpr double SMALLEST = 0.7;
constexpr double RISE = 80;

// An exact 0 becomes "0", the text on which `tick` ends the view at once. A miss or a block shows
// its word without the number.
std::string describe(double dHp, AttackResultType result)
{
    const YuyanbaoManager& texts = *globalManager.yuyanbaoManager;
    std::string number = dHp == 0 ? "0" : numberText(dHp);
    switch (result) {
    case AttackResultType::miss: return texts.getYuyanbao("common.btnlabel41");
    case AttackResultType::block: return texts.getYuyanbao("common.btnlabel82");
    case AttackResultType::powerHit: return texts.getYuyanbao("common.btnlabel42") + number;
    default: return number;
    }
}

} // namespace

// Whatever is neither pet nor partner counts as hero; `suffered` never comes from here.
BlowKind getBlowKind(SceneObjType attacker)
{
    switch (attacker) {
    case SceneObjType::pet: return BlowKind::pet;
    case SceneObjType::partner: return BlowKind::partner;
    default: return BlowKind::hero;
    }
}

Color getBlowColor(BlowKind kind)
{
    // Indexed by `BlowKind`, so the order must match the enum, and a new kind needs an entry here.
    constexpr std::array COLORS{PLAYERATTACK_COLOR, PETATTACK_COLOR, PARTNERATTACK_COLOR, BEHIT_COLOR};
    return COLORS[static_cast<std::size_t>(kind)];
}

SceneBloodView::SceneBloodView(double dHp, AttackResultType result, BlowKind kind)
    : _label(addChild(globalManager.ccCreator->newBMFont(describe(dHp, result))))
    , _size(result == AttackResultType::powerHit ? 2 : 1)
    , _drift{globalManager.random->between(-36, 36), globalManager.random->between(0, 24)}
{
    _label.setColor(getBlowColor(kind));
    _label.setVisible(false);
}

void SceneBloodView::move(Point scenePos)
{
    setPosition(toLayerPosition(scenePos));
}

void SceneBloodView::play()
{
    ticks().addTick<&SceneBloodView::tick>(this);
}

void SceneBloodView::tick()
{
    // Tick 41 ends the view; a "0" ends on its first tick, before the label is shown.
    if (++_tickCount > LIFE_TICKS || getText() == "0") {
        dispose();
        return;
    }

    // `left` falls from nearly 1 to 0. At tick 20 it is 0.5: without drift the label has risen 80
    // * 0.75 = 60, and its scale is 1.05, or 2.1 for a `powerHit`.
    const double left = 1 - static_cast<double>(_tickCount) / LIFE_TICKS;
    const double growth = std::min(1.0, static_cast<double>(_tickCount) / GROW_TICKS);
    _label.setVisible(true);
    _label.setPosition((_drift + Point{0, RISE}) * (1 - left * left));
    _label.setScale(_size * growth * std::lerp(SMALLEST, LARGEST, left));
    _label.setOpacity(255 * 4 * left); // It fades over the last quarter.
}

} // namespace nuvo
