// The blood bar under the name of something that is in a fight.
#pragma once

#include "engine/Sprite.h"

namespace nuvo {

class SceneAttackableInfo;

class SceneBloodLabel final : public Node {
public:
    /// It follows the record's hit points, also while it is not shown.
    SceneBloodLabel(SceneAttackableInfo& info, double height);

private:
    void hpUpdateHandler();

    const SceneAttackableInfo& _info;
    ImageView& _bar;
};

} // namespace nuvo
