/*
 * Fills the places of the layout with skill slots and refreshes their cooldowns in `tick`. A press
 * on a slot or a digit key goes through `pressSkill` to the handler given at construction; the bar
 * starts no cooldown itself and just reads the skill records. The slots belong to the layout nodes
 * they were added to, and `_slots` points to them in order, number 1 at index 0.
 */
#include "modules/main/SkillBar.h"

#include "core/PathManager.h"
#include "core/SourceCacheManager.h"
#include "data/records/SkillItemList.h"
#include "scene/objects/records/SceneGlobals.h"
#include "util/CCCreator.h"

namespace nuvo {

// One place of the bar. It refers to its skill weakly and hides itself when there is none.
class SkillBar::Slot final : public Node {
public:
    Slot(int number, Action press)
        : _widget(addChild(globalManager.ccCreator->newJsonWidget("skillSlot")))
        , _icon(globalManager.ccCreator->getChild<ImageView>(_widget, "icon"))
        , _cooldown(globalManager.ccCreator->getChild<LoadingBar>(_widget, "cooldown"))
        , _secondsLabel(globalManager.ccCreator->getChild<Label>(_widget, "secondsLabel"))
    {
        globalManager.ccCreator->getChild<Label>(_widget, "keyLabel").setString(std::to_string(number));
        globalManager.ccCreator->getChild<Button>(_widget, "btnSkill").setClickHandler(std::move(press));
        update();
    }

    SkillItemInfo* getSkill() const { return _skill.get(); }

    void setSkill(SkillItemInfo* skill)
    {
        // The icon is loaded again only for a different skill. The old picture is cleared first,
        // so that it cannot stand for the new skill while that has no picture yet.
        if (skill && skill != getSkill()) {
            _icon.setSpriteFrame(nullptr);
            _iconQuote =
                globalManager.sourceCacheManager->setImage(_icon, PathManager::getSkillIconPath(skill->templateId));
        }
        _skill = skill;
        update();
    }

    void update()
    {
        setVisible(getSkill() != nullptr);
        // `tick` comes here too, so a skill that vanishes without a call of `setSkill` also gives
        // up its icon.
        if (!_skill) {
            _iconQuote.reset();
            return;
        }
        const double left = _skill->getLeftTime();
        // During the common cooldown the bar is measured against `commonCD`, otherwise against the
        // longer of the two times. With 8000 as the whole and 2000 left, the bar stands at 25
        // percent.
        const double whole = _skill->isInCommon ? commonCD : std::max<double>(_skill->getCoolDownTime(), commonCD);
        _cooldown.setPercent(left / whole * 100);

        // A wait that is over before it can be read gets no number.
        const int seconds = whole > SECOND && (left > commonCD || _seconds > 0) ? ceilToInt(left / SECOND) : 0;
        // The number first appears when more than `commonCD` is left, but one already shown counts
        // down to the end, because `_seconds` is then above 0. The icon is darkened for just as
        // long, to keep the number readable.
        _icon.setColor(seconds > 0 ? BEHIND_NUMBER : Color{});
        if (std::exchange(_seconds, seconds) != seconds)
            _secondsLabel.setString(seconds > 0 ? std::to_string(seconds) : "");
    }

private:
    static constexpr double SECOND = 1000;
    static constexpr Color BEHIND_NUMBER{110, 110, 110};

    void onDispose() override
    {
        // Given up before the base class disposes of the node, while the icon it was taken for is
        // still in place.
        _iconQuote.reset();
        Node::onDispose();
    }

    Node& _widget;
    ImageView& _icon;
    LoadingBar& _cooldown;
    Label& _secondsLabel;
    Weak<SkillItemInfo> _skill;
    SourceQuote _iconQuote;
    int _seconds = 0;
};

SkillBar::SkillBar(SkillHandler selectSkill)
    : _selectSkill(std::move(selectSkill))
    , _widget(addChild(globalManager.ccCreator->newJsonWidget("skillBar")))
    , _btnHangUp(globalManager.ccCreator->getChild<Button>(_widget, "btnHangUp"))
    , _hangUpOn(globalManager.ccCreator->getChild(_widget, "hangUpOn"))
{
    setPositionX(globalData.GAME_WIDTH);
    _btnHangUp.setClickHandler(bindWeak(this, &SkillBar::pressHangUp));
    setHangUpBtnState(false);
    // The search stops at the first missing name: a layout with skill1, skill2 and skill4 gets two
    // slots. The number is bound into the press, so a tap and the matching key do the same.
    for (int number = 1; Node* place = _widget.findChild(concat("skill", number)); ++number)
        _slots.push_back(&place->addChild(makeOwned<Slot>(number, bindWeak(this, &SkillBar::pressSkill, number))));
    ticks().addTick<&SkillBar::tick>(this);
}

void SkillBar::updateSkills()
{
    std::vector<SkillItemInfo*> skills;
    // The default skill goes to the front and the others keep their order: A, B, D with D as the
    // default becomes D, A, B.
    for (const auto& skill : globalData.skillList->getSkills())
        skills.insert(skill.get() == globalData.skillList->getDefaultSkill() ? skills.begin() : skills.end(),
                      skill.get());
    // Fits the list to the slots. With five slots, three skills are followed by two nulls, which
    // empty the rest, and of seven skills the last two are dropped.
    skills.resize(_slots.size());
    for (std::size_t i = 0; i < skills.size(); ++i)
        _slots[i]->setSkill(skills[i]);
}

void SkillBar::setHangUpBtnState(bool isAfk)
{
    _isAfk = isAfk;
    _hangUpOn.setVisible(isAfk);
}

void SkillBar::pressSkill(int number)
{
    // Keys may carry a digit that has no slot, such as 0, and this keeps it from becoming an
    // index.
    if (number < 1 || number > std::ssize(_slots))
        return;
    if (SkillItemInfo* skill = _slots[static_cast<std::size_t>(number - 1)]->getSkill())
        _selectSkill(*skill);
}

void SkillBar::pressHangUp()
{
    // Asks for the opposite of the present state but does not change `_isAfk`. That waits for
    // `setHangUpBtnState`, so the button shows what was reported and not what was wished for.
    bus().dispatchEvent(GlobalEventType::trigger_hangUp, !_isAfk);
}

void SkillBar::tick()
{
    for (Slot* slot : _slots)
        slot->update();
}

} // namespace nuvo
