/*
 * Lays out the badge and the level's digits side by side, with a width fixed at construction.
 */
#include "ui/ChatVipIcon.h"

#include "core/GlobalManager.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr Point BADGE_PLACE{0, 5};
constexpr double BADGE_SCALE = 0.8;
// The digits start at 26, which leaves 12 of a width of 38 for one digit, and 24 of 50 for two.
constexpr Point LEVEL_PLACE{26, 5};

} // namespace

ChatVipIcon::ChatVipIcon(int level)
    : selfWidth(widthOf(level))
{
    Node& badge = addChild(globalManager.ccCreator->newImageView("icon/ui_vipIcon.png", TextureKind::frame));
    badge.setAnchorPoint(Anchor::bottomLeft);
    badge.setPosition(BADGE_PLACE);
    badge.setScale(BADGE_SCALE);

    Node& digits = addChild(globalManager.ccCreator->newAtlasLabel(std::to_string(level)));
    digits.setAnchorPoint(Anchor::bottomLeft);
    digits.setPosition(LEVEL_PLACE);
}

} // namespace nuvo
