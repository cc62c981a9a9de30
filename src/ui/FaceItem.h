// An animated face of chat.
#pragma once

#include "data/records/FaceInfo.h"
#include "engine/Sprite.h"

#include <array>

namespace nuvo {

class FaceItem : public Sprite {
public:
    FaceItem();

    /// Shows the first picture, and from then on the next one every third tick.
    void setFaceData(const FaceInfo::Face& pictures);

private:
    void tick();
    void showPicture();

    FaceInfo::Face _pictures{};
    std::array<FrameHandle, FaceInfo::PICTURES_PER_FACE> _frames;
    std::size_t _index = 0;
    int _tickCount = 0;
};

} // namespace nuvo
