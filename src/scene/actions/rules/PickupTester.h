// Whether the player may pick a drop up.
#pragma once

namespace nuvo {

class SceneDropInfo;

class PickupTester {
public:
    bool canPickup(const SceneDropInfo& drop, bool showTip = false) const;
};

} // namespace nuvo
