// Asks for map changes, starts the shows, and passes on to the main screen what the scene has to tell it.
#pragma once

#include "base/Object.h"

namespace nuvo {

class SceneModule;
struct ArenaFightResult;

class SceneController final : public Object {
public:
    /// In the place of a gate id, after a sign-in.
    static constexpr int WHERE_THE_PLAYER_IS = -1;

    explicit SceneController(SceneModule& sceneModule);

    static void showLoadingPanel();
    /// Asks to go through a gate, or tells that the hero's level does not suit the map behind it.
    void gotoMap(int gateId);

    void changeTargetInfo();
    void setHangUpBtnState(bool isAfk);
    void showRelivePanel();
    void showArenaResultPanel(const ArenaFightResult& result);
    /// Hides the world for the arena movie, or shows it again.
    void updateArenaMovie(bool playing);

private:
    void arenaFightHandler(const ArenaFightResult& result);
    void flyFlowerHandler(int kind);

    SceneModule& _module;
};

} // namespace nuvo
