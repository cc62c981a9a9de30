// The view of something that walks. It is drawn translucent where the map hides it behind foliage or eaves.
#pragma once

#include "scene/objects/views/BaseRole.h"

namespace nuvo {

class SceneWalkableRole : public BaseRole {
public:
    using BaseRole::BaseRole;

    void init() override;

protected:
    void initEvent() override;
    void moveHandler() override;

    virtual bool isTranslucent() const;
    virtual void setAlpha(double value);
    virtual void walkStartHandler() = 0;
    virtual void walkCompleteHandler() = 0;

private:
    void updateAlpha();

    bool _isInMask = false;
};

} // namespace nuvo
