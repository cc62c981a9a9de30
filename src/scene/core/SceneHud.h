// What the scene tells the main screen, which lies above it.
#pragma once

#include "base/Object.h"

namespace nuvo {

class SceneObjInfo;
struct ArenaFightResult;

class SceneHud : public Object {
public:
    /// Null when nothing is selected.
    virtual void changeTargetInfo(SceneObjInfo* target) = 0;
    virtual void setHangUpBtnState(bool isAfk) = 0;
    virtual void showRelivePanel() = 0;
    virtual void showArenaResultPanel(const ArenaFightResult& result) = 0;
};

} // namespace nuvo
