// Stages a fight whose outcome is known, between copies of two heroes, on top of the present map.
#pragma once

#include "core/SourceQuote.h"
#include "data/records/FigurePlayerInfo.h"
#include "engine/Label.h"

#include <array>

namespace nuvo {

class LoadingBar;
class SceneModule;
class ScenePlayerInfo;

class BaseFightBehavior : public Object {
public:
    /// Ends the movie without its result, and shows the world again. Does nothing when none plays.
    void stop();
    bool isPlaying() const { return _stage != nullptr; }

protected:
    BaseFightBehavior(SceneModule& sceneModule, std::string bgPath);

    /// Stops a movie that still plays. Without an opponent the result is shown at once.
    void startFight(const FigurePlayerInfo& self, const FigurePlayerInfo* enemy, bool isSelfWin);
    /// Runs when the fight is over or skipped. It has to `stop` the movie.
    virtual void showResult() = 0;

    void onDispose() override;

    SceneModule& _module;

private:
    struct Fighter {
        /// The server may remove or replace any record.
        Weak<ScenePlayerInfo> info;
        Point standPoint;
        LoadingBar* hpBar = nullptr;
    };

    /// What is on the screen for as long as the movie plays.
    struct Stage {
        Owned<Node> uiWidget;
        Owned<Node> board;
        Owned<Node> background;
        SourceQuote backgroundQuote;
        Owned<BMFontLabel> countDownLabel;
    };

    void createBg();
    void createRole(std::size_t side, const FigurePlayerInfo& original, bool isWinner);
    void showCountDown();
    void skip() { _fightOver = true; }
    void timeTick();
    void tick();
    void createSkill(const Fighter& attacker, const Fighter& defender);
    void updateHpBar();

    std::string _bgPath;
    std::unique_ptr<Stage> _stage;
    /// The own one first.
    std::array<Fighter, 2> _players;
    bool _fightOver = false;
    int _tickCount = 0;
    /// The number that the countdown shows, and the ticks that are left for it.
    int _count = 0;
    int _time = 0;
};

} // namespace nuvo
