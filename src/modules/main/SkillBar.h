// The hero's skills with their cooldowns, and the hang-up button.
#pragma once

#include "engine/Node.h"

namespace nuvo {

class Button;
class SkillItemInfo;

/// It stands on the bottom-right corner of the screen.
class SkillBar final : public Node {
public:
    using SkillHandler = std::function<void(SkillItemInfo&)>;

    explicit SkillBar(SkillHandler selectSkill);

    /// Shows the skills that the hero has now: the plain attack first, then as many as the layout has places for.
    void updateSkills();
    void setHangUpBtnState(bool isAfk);

    /// Counted from 1, as the keys are.
    void pressSkill(int number);
    void pressHangUp();

private:
    class Slot;

    void tick();

    SkillHandler _selectSkill;
    Node& _widget;
    Button& _btnHangUp;
    Node& _hangUpOn;
    std::vector<Slot*> _slots;
    bool _isAfk = false;
};

} // namespace nuvo
