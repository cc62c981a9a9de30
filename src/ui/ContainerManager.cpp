/*
 * Holds the screen's stacked layers and the few things shown on them for the whole game: pop-ups,
 * the progress bar, the loading veil and the lost connection alert. The constructor puts the
 * layers on the root, and setup then adds the pop-up host, which has to exist before pop-ups can
 * be opened. The bar and the veil are built on first use, then taken off and put back rather than
 * rebuilt.
 */
#include "ui/ContainerManager.h"

#include "core/EventDispatcher.h"
#include "core/GlobalManager.h"
#include "core/LMessageManager.h"
#include "core/YuyanbaoManager.h"
#include "data/records/GlobalData.h"
#include "ui/Alert.h"
#include "ui/BasePanel.h"
#include "ui/BaseProgressBar.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr double PROGRESS_BAR_HALF_WIDTH = 122;
constexpr double PROGRESS_BAR_Y = 144;

} // namespace

ContainerManager::ContainerManager(Node& root)
    : _root(root)
{
    // The depth follows the order of layers(), from mapContainer at 0 at the back to tipContainer
    // at 7 in front. Reordering that list changes what covers what.
    int depth = 0;
    for (Node* layer : layers())
        root.attach(*layer, depth++);
    mapContainer.setTouchArea(TouchArea::everywhere);
}

ContainerManager::~ContainerManager() = default;

std::array<Node*, 8> ContainerManager::layers()
{
    return {&mapContainer,    &seContainer,    &mapMiddleContainer, &sceneObjContainer,
            &effectContainer, &fixUIContainer, &panelContainer,     &tipContainer};
}

void ContainerManager::setup()
{
    _popups = makeOwned<UIClickContainer>(panelContainer);
    globalData.uiClickContainer = _popups.get();
}

void ContainerManager::onDispose()
{
    // The global pointer is cleared just when it still points at this host, so that one set by
    // another manager survives.
    if (globalData.uiClickContainer == _popups.get())
        globalData.uiClickContainer = nullptr;
    _popups.reset();
    _progressBar.reset();
    _veil.reset();
    for (Node* layer : layers())
        layer->dispose();
    Object::onDispose();
}

void ContainerManager::showProgressBar(double milliseconds, ProgressKind kind, std::string_view title)
{
    if (!_progressBar) {
        _progressBar = makeOwned<BaseProgressBar>(bindWeak(this, &ContainerManager::progressComplete));
        // The bar stands on its bottom-left corner, so half its width is taken off to centre it.
        // On a screen 1000 wide it starts at 500 - 122 = 378.
        _progressBar->setPosition(globalData.GAME_WIDTH / 2 - PROGRESS_BAR_HALF_WIDTH, PROGRESS_BAR_Y);
    }
    // Hiding takes the bar off the layer, so each showing attaches it again. A bar already running
    // is taken over with the new kind, title and time.
    tipContainer.attach(*_progressBar);
    _progressKind = kind;
    _progressBar->setTitle(title);
    _progressBar->setTime(milliseconds);
}

void ContainerManager::hideProgressBar(ProgressKind kind)
{
    // A caller can hide just its own kind. If another kind has taken over the bar since, the call
    // does nothing.
    if (!_progressBar || kind != _progressKind)
        return;
    _progressBar->stop();
    _progressBar->removeFromParent();
}

bool ContainerManager::isProgressBarShown() const
{
    return _progressBar && _progressBar->getParent();
}

void ContainerManager::progressComplete()
{
    // Hidden before the event goes out, since a listener may start the next bar, which would
    // otherwise be taken away again.
    hideProgressBar(_progressKind);
    globalManager.gameDispatcher->dispatchEvent(GlobalEventType::progress_complete, _progressKind);
}

void ContainerManager::showSourceLoadPanel(double percent)
{
    if (!_veil) {
        const CCCreator& creator = *globalManager.ccCreator;
        _veil = creator.newNode();
        _veil->addChild(creator.newScreenCover(255));
        // The veil owns the bar, so this pointer lives as long as the veil does.
        _veilBar = &creator.getChild<LoadingBar>(_veil->addChild(creator.newCentredWidget("sourceLoadPanel")), "bar");
    }
    _veilBar->setPercent(percent);
    tipContainer.attach(*_veil, TipDepth::loadingVeil);
}

void ContainerManager::addSourceProgress(double percent)
{
    // Adds to what the bar shows now, and is ignored until a first showSourceLoadPanel has built
    // it.
    if (_veil)
        _veilBar->setPercent(_veilBar->getPercent() + percent);
}

void ContainerManager::hideSourceLoadPanel()
{
    if (_veil)
        _veil->removeFromParent();
}

bool ContainerManager::isSourceLoadPanelShown() const
{
    return _veil && _veil->getParent();
}

void ContainerManager::checkSocket()
{
    if (_socketCheck && !globalManager.messageManager->isConnect())
        showLostConnectionAlert();
}

void ContainerManager::showLostConnectionAlert()
{
    // Switched off even if an alert is already up, so that checkSocket does not report the same
    // loss again.
    _socketCheck = false;
    if (_lostConnectionAlert)
        return;

    _lostConnectionAlert = Alert::show(globalManager.yuyanbaoManager->getYuyanbao("ContainerManager.text1"), [] {
        // The old data is cleared before the reconnect starts, so that what the new connection
        // brings is not wiped.
        globalManager.gameDispatcher->dispatchEvent(GlobalEventType::global_clearAllData);
        globalManager.gameDispatcher->dispatchEvent(GlobalEventType::global_reconnect);
    });
}

bool ContainerManager::isLostConnectionAlertShown() const
{
    return static_cast<bool>(_lostConnectionAlert);
}

void ContainerManager::updateNpcTalkVisible(bool visible)
{
    // A layer keeps its z order while it is off the root.
    for (Node* layer : {&fixUIContainer, &panelContainer}) {
        // Taking the layers off the root hides them with all they hold, without ending any panel.
        if (!visible)
            layer->removeFromParent();
        else if (_root)
            _root->attach(*layer, layer->getLocalZOrder());
    }
}

void ContainerManager::changeScene()
{
    // There is no host before setup or after disposal.
    if (_popups)
        _popups->close();
}

void ContainerManager::showNpcPanel(int npcTemplateId)
{
    // The open pop-up is closed first, whether or not an opener has been set.
    if (_popups)
        _popups->close();
    if (npcPanelOpener)
        npcPanelOpener(npcTemplateId);
}

} // namespace nuvo
