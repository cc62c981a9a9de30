/*
 * Draws a bar whose fill follows the record's hit points, over a fixed background.
 */
#include "scene/objects/views/SceneBloodLabel.h"

#include "scene/objects/records/SceneAttackableInfo.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

/// The fill's picture is short, and is stretched by this much when full.
constexpr double FULL_SCALE = 4.41;

} // namespace

SceneBloodLabel::SceneBloodLabel(SceneAttackableInfo& info, double height)
    : _info(info)
    , _bar(addChild(globalManager.ccCreator->newImageView("bar/ui_sceneHpBar.jpg", TextureKind::frame), 1))
{
    addChild(globalManager.ccCreator->newImageView("bar/ui_sceneHpBg.png", TextureKind::frame)).setPosition(40, 5);
    // Anchored at its left edge, the fill shrinks towards the left when scaled.
    _bar.setAnchorPoint(Anchor::centreLeft);
    _bar.setPosition(2.5, 5);

    const bool isPlayer = info.getObjType() == SceneObjType::player;
    setScaleX(isPlayer ? 1 : 0.8);
    // The background's centre lies at x 40, so these offsets centre the bar on the feet: 40 - 40 =
    // 0, and 40 * 0.8 - 32 = 0.
    setPosition(isPlayer ? -40 : -32, height);

    info.addEventListener<&SceneBloodLabel::hpUpdateHandler>(GlobalEventType::sceneInfo_hpUpdate, this);
    hpUpdateHandler();
}

void SceneBloodLabel::hpUpdateHandler()
{
    const double total = _info.getTotalHp();
    // 50 of 200 points give 4.41 * 0.25 = 1.1025; a total of 0 gives an empty bar instead of a
    // division by zero.
    _bar.setScaleX(total > 0 ? FULL_SCALE * (_info.getCurrentHp() / total) : 0);
}

} // namespace nuvo
