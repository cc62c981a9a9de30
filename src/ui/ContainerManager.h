// The eight screen layers, and what the whole game shares on them: progress bar, loading veil, lost-connection alert.
#pragma once

#include "data/types/GlobalEventType.h"
#include "engine/Node.h"

#include <array>

namespace nuvo {

class Alert;
class BaseProgressBar;
class LoadingBar;
class UIClickContainer;

/// Z orders on the tips layer, above all that is added without one.
namespace TipDepth {
inline constexpr int loadingVeil = 50;
inline constexpr int alert = 100;
inline constexpr int quickTip = 200;
} // namespace TipDepth

class ContainerManager : public Object {
public:
    /// Puts the layers on `root`.
    explicit ContainerManager(Node& root);
    ~ContainerManager() override;

    /// Makes the pop-up host, `uiClickContainer` of `globalData`.
    void setup();

    /// Restarts the one shared bar. At its end it hides and dispatches `progress_complete` with the kind.
    void showProgressBar(double milliseconds, ProgressKind kind, std::string_view title);
    /// Only when the bar was last started with that kind. Nothing is dispatched.
    void hideProgressBar(ProgressKind kind);
    bool isProgressBarShown() const;

    /// Covers the screen with the loading veil, its bar at `percent`.
    void showSourceLoadPanel(double percent);
    void addSourceProgress(double percent);
    void hideSourceLoadPanel();
    bool isSourceLoadPanelShown() const;

    /// Whether `checkSocket` watches the connection. A loss switches it off.
    void setSocketCheck(bool enabled) { _socketCheck = enabled; }
    void checkSocket();
    /// Shows it once. Its button dispatches `global_clearAllData` and then `global_reconnect`.
    void showLostConnectionAlert();
    bool isLostConnectionAlertShown() const;

    /// Takes the fixed UI and the panels off the screen, or puts them back.
    void updateNpcTalkVisible(bool visible);
    /// Closes the pop-up of the map that is left.
    void changeScene();

    /// Closes the pop-up and calls `npcPanelOpener`.
    void showNpcPanel(int npcTemplateId);
    /// Wired by the floor that has the panel.
    std::function<void(int npcTemplateId)> npcPanelOpener;

    /// Takes every touch that nothing above it takes; the map's controller sets its listener.
    Node mapContainer;
    Node seContainer;
    Node mapMiddleContainer;
    Node sceneObjContainer;
    Node effectContainer;
    Node fixUIContainer;
    Node panelContainer;
    Node tipContainer;

protected:
    void onDispose() override;

private:
    /// From the bottom up.
    std::array<Node*, 8> layers();
    void progressComplete();

    Weak<Node> _root;
    Owned<UIClickContainer> _popups;
    Owned<BaseProgressBar> _progressBar;
    ProgressKind _progressKind = ProgressKind::gathering;
    Owned<Node> _veil;
    LoadingBar* _veilBar = nullptr;
    Weak<Alert> _lostConnectionAlert;
    bool _socketCheck = false;
};

} // namespace nuvo
