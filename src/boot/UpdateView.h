// The screen of the start-up and of downloads: a background, a progress bar in a frame, and one line of tip text.
#pragma once

#include "engine/Node.h"

namespace nuvo {

class Engine;
class GameConfig;
class Label;
class LoadingBar;

/// The start of every tip of the start-up. A mark after it tells how far that has come.
inline constexpr std::string_view START_UP_TIP = "正在为您启动游戏";

/// Its tree holds the label "tipLabel" and the bar "loadingBar".
class UpdateView : public Node {
public:
    UpdateView(Engine& engine, const GameConfig& config);
    ~UpdateView() override;

    void showProgress();
    /// Takes the bar and the tip off the view. The frame stays.
    void hideProgress();

    void setProgress(double percent);
    void addProgress(double value);
    void setTips(std::string_view text);

protected:
    void onDispose() override;

private:
    Owned<LoadingBar> _loadingBar;
    Owned<Label> _tipLabel;
};

} // namespace nuvo
