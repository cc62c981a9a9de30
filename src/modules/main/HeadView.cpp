/*
 * Shows one scene object at a time. `setInfo` swaps the record, moves the name listener from the
 * old player to the new one and loads the icon. `tick` then shows or hides the view and rewrites
 * the numbers that have changed. The records are held through weak references, and the view hides
 * itself on the first tick that finds `_info` empty.
 */
#include "modules/main/HeadView.h"

#include "base/Text.h"
#include "data/types/CareerType.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/records/SceneMonsterInfo.h"
#include "scene/objects/records/ScenePlayerInfo.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

// The order of the tests matters: a player gets the head of its career, a boss its own, and an NPC
// the NPC head. Whatever is left, of any other type, gets the plain monster head.
int getHeadCareer(const SceneObjInfo& info)
{
    if (const auto* player = dynamic_cast<const ScenePlayerInfo*>(&info))
        return CareerType::getCareer(player->getCareer());
    if (const auto* monster = dynamic_cast<const SceneMonsterInfo*>(&info); monster && monster->getTemplate().isBoss)
        return CareerType::BOSS;
    return info.getObjType() == SceneObjType::npc ? CareerType::NPC : CareerType::MONSTER;
}

} // namespace

HeadView::HeadView()
    : _widget(addChild(globalManager.ccCreator->newJsonWidget("headView")))
    , _headIcon(globalManager.ccCreator->getChild<ImageView>(_widget, "headIcon"))
    , _nameLabel(globalManager.ccCreator->getChild<Label>(_widget, "nameLabel"))
    , _level(globalManager.ccCreator->getChild(_widget, "level"))
    , _levelLabel(globalManager.ccCreator->getChild<Label>(_level, "levelLabel"))
    , _hp(globalManager.ccCreator->getChild(_widget, "hp"))
    , _hpBar(globalManager.ccCreator->getChild<LoadingBar>(_hp, "hpBar"))
    , _hpLabel(globalManager.ccCreator->getChild<Label>(_hp, "hpLabel"))
{
    setSize(_widget.getSize());
    setVisible(false);
    ticks().addTick<&HeadView::tick>(this);
}

void HeadView::setInfo(SceneObjInfo* info)
{
    // The old listener has to go before `_info` is overwritten, as that is the view's link to the
    // old player. Setting the same player twice removes and adds it again, so a name change is not
    // heard twice.
    if (auto* player = dynamic_cast<ScenePlayerInfo*>(_info.get()))
        player->figureInfo.removeEventListener<&HeadView::updateName>(GlobalEventType::playerInfo_changeNick, this);
    if (auto* player = dynamic_cast<ScenePlayerInfo*>(info))
        player->figureInfo.addEventListener<&HeadView::updateName>(GlobalEventType::playerInfo_changeNick, this);

    _info = info;
    // Null for an object without hit points, which makes both hit point numbers 0 and hides the
    // bar.
    _fighter = dynamic_cast<SceneAttackableInfo*>(info);
    if (info)
        _headIcon.loadTexture(std::string(CareerType::getHeadPath(getHeadCareer(*info))), TextureKind::frame);
    updateName();
    // Called at once, so that a new record does not wait a frame with the old numbers.
    tick();
}

void HeadView::tick()
{
    setVisible(static_cast<bool>(_info));
    if (!_info)
        return;
    // Compared and not listened for: a fight may write them many times within a frame, and text is costly.
    const Numbers numbers{_info->getLevel(), _fighter ? _fighter->getCurrentHp() : 0,
                          _fighter ? _fighter->getTotalHp() : 0};
    // `_shown` is empty at first, so the first record is written whatever its numbers are. Later
    // records with equal numbers need no rewrite.
    if (std::exchange(_shown, numbers) != numbers)
        showNumbers(numbers);
}

void HeadView::updateName()
{
    if (_info)
        _nameLabel.setString(_info->getName());
}

void HeadView::showNumbers(const Numbers& numbers)
{
    _level.setVisible(numbers.level > 0);
    _levelLabel.setString(std::to_string(numbers.level));
    _hp.setVisible(numbers.totalHp > 0);
    // A total of 0 must not reach the division below.
    if (numbers.totalHp > 0) {
        // The division is done in doubles: 30 of 120 hit points give 25 percent.
        _hpBar.setPercent(numbers.currentHp / numbers.totalHp * 100);
        // Rounded up, so that a fighter with 0.4 hit points left is shown with 1 and not with 0.
        _hpLabel.setString(concat(std::ceil(numbers.currentHp), " / ", std::ceil(numbers.totalHp)));
    }
}

} // namespace nuvo
