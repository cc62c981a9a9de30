/*
 * Runs the start-up as a chain of callbacks: extension images, UI sources, the text table and the
 * templates, where each step starts the next once it has been answered. Only templates that load
 * well set `_loaded`, and `connect` does nothing without it. After that, connecting sends the
 * login and adds a tick that watches a deadline until `signedIn` removes it. A later reconnect
 * event or `configure` enters the chain at `connect`, so nothing is loaded twice on that path.
 */
#include "modules/start/StartModule.h"

#include "base/Log.h"
#include "core/EventDispatcher.h"
#include "core/GlobalManager.h"
#include "core/LMessageManager.h"
#include "core/TickManager.h"
#include "core/YuyanbaoManager.h"
#include "data/records/GameData.h"
#include "data/records/GlobalData.h"
#include "native/LoaderManager.h"
#include "ui/ContainerManager.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;

const std::string TEXTS_PATH = "res/data/yuyanbao.txt";
const std::string TEMPLATES_PATH(AllTemplates::PACKAGE_PATH);

/// It stays on the screen. Its text is not the text table's, which may be as broken.
void showTemplatesError(std::string_view error)
{
    constexpr int FONT_SIZE = 22;
    constexpr double MARGIN = 80;

    auto label = globalManager.ccCreator->newLabel(concat("游戏配置加载失败\n", error), FONT_SIZE);
    label->setName("startError");
    // The margin is kept on both sides: a game width of 1000 would leave 840 for the text.
    label->setWrapWidth(globalData.GAME_WIDTH - 2 * MARGIN);
    label->setAlignment(TextAlign::centre);
    label->setPosition(globalData.GAME_WIDTH / 2, globalData.GAME_HEIGHT / 2);
    globalManager.containerManager->tipContainer.addChild(std::move(label));
}

} // namespace

StartModule::StartModule(Wiring wiring)
    : _wiring(std::move(wiring))
{
}

void StartModule::setup(const std::any&)
{
    _wiring.clearUpdateView();
    // Registered before anything is loaded; an event that comes early is ignored, as `_loaded` is
    // still false.
    globalManager.gameDispatcher->addEventListener<&StartModule::connect>(GlobalEventType::global_reconnect, this);
    if (globalData.isExtImageLoaded())
        loadSources();
    else
        _wiring.updateExtensionPacks(bindWeak(this, &StartModule::loadSources));
}

void StartModule::configure(const std::any&)
{
    connect();
}

void StartModule::loadSources()
{
    globalManager.ccCreator->loadUISources(bindWeak(this, &StartModule::uiLoaded));
}

void StartModule::uiLoaded()
{
    globalManager.loaderManager->getBinary(TEXTS_PATH, bindWeak(this, &StartModule::textsLoaded));
}

void StartModule::textsLoaded(const LoaderResult& result)
{
    globalManager.loaderManager->removeAQuote(TEXTS_PATH);
    // The game can be played without its texts. The loader has told of a file that is missing.
    if (const auto error = globalManager.yuyanbaoManager->parse(result.getStrData()); error && result.ok())
        logLine("The text table ", TEXTS_PATH, " is corrupt: ", *error);
    // Reached whether or not the texts could be parsed, whereas a failure of the templates ends
    // the chain.
    globalManager.loaderManager->getBinary(TEMPLATES_PATH, bindWeak(this, &StartModule::templatesLoaded));
}

void StartModule::templatesLoaded(const LoaderResult& result)
{
    globalManager.loaderManager->removeAQuote(TEMPLATES_PATH);
    ByteArray package = result.getData();
    // A failed read and a failed load end in the same optional, so an empty one means that the
    // templates are usable.
    const std::optional<std::string> error =
        result.ok() ? globalData.gameData->loadTemplates(package) : "Cannot read the file " + TEMPLATES_PATH;
    if (error) {
        showTemplatesError(*error);
        // `_loaded` stays false, so no later reconnect or `configure` gets past the check in
        // `connect`.
        return;
    }
    _loaded = true;
    connect();
}

void StartModule::signedIn()
{
    stopAwaiting();
}

void StartModule::connect()
{
    if (!_loaded)
        return;
    // A tick left from an earlier attempt would judge the new connection by the old deadline, or
    // find it not yet connected and give up.
    stopAwaiting();
    // Only the successful branch of `connectAnswered` turns this on again, so it stays off after a
    // failed attempt.
    globalManager.containerManager->setSocketCheck(false);
    globalManager.messageManager->create(_wiring.serverHost, _wiring.serverPort,
                                         bindWeak(this, &StartModule::connectAnswered));
}

void StartModule::connectAnswered(bool connected)
{
    if (!connected) {
        globalManager.containerManager->showLostConnectionAlert();
        return;
    }
    globalManager.containerManager->setSocketCheck(true);
    globalManager.messageManager->send(MessageType::ACCOUNT_LOGIN);
    // The wiring gives seconds and the clock counts milliseconds: 10 s from a time of 5000 gives a
    // deadline of 15000.
    _signInDeadline = globalManager.tickManager->currentTime + _wiring.signInDeadline * MILLISECONDS_PER_SECOND;
    globalManager.tickManager->addTick<&StartModule::awaitSignIn>(this);
}

void StartModule::awaitSignIn()
{
    // A connection that is lost before has its alert already.
    if (!globalManager.messageManager->isConnect()) {
        stopAwaiting();
    } else if (globalManager.tickManager->currentTime >= _signInDeadline) {
        // The tick goes before the alert is shown, so one attempt cannot raise it again on the
        // next tick.
        stopAwaiting();
        logLine("The game server ", _wiring.serverHost, ':', _wiring.serverPort, " did not answer the sign-in within ",
                _wiring.signInDeadline, " s");
        globalManager.messageManager->close();
        globalManager.containerManager->showLostConnectionAlert();
    }
}

void StartModule::stopAwaiting()
{
    // `connect` comes here before a tick was ever added, so removing an absent one has to be
    // harmless.
    globalManager.tickManager->removeTick<&StartModule::awaitSignIn>(this);
}

} // namespace nuvo
