/*
 * Assembles the game from services that find each other through `globalManager` and `globalData`,
 * and takes it down again. `setup` makes the basic managers, copies the config, creates the data,
 * then makes the managers that need that data, and at last opens the start module. `make` stores
 * each service in `_services`, while the globals hold plain pointers to them. The order of making
 * therefore also fixes the order of ending.
 */
#include "boot/GameStart.h"

#include "boot/BaseSdkHandler.h"
#include "boot/GameConfig.h"
#include "boot/GameScene.h"
#include "boot/ResourceUpdateUtil.h"
#include "core/DoubleClickManager.h"
#include "core/EventDispatcher.h"
#include "core/GlobalManager.h"
#include "core/LMessageManager.h"
#include "core/ModuleManager.h"
#include "core/PathManager.h"
#include "core/SoundManager.h"
#include "core/SourceCacheManager.h"
#include "core/TickManager.h"
#include "core/TriggerManager.h"
#include "core/YuyanbaoManager.h"
#include "data/records/GameData.h"
#include "data/records/GlobalData.h"
#include "engine/Engine.h"
#include "guide/TriggerHandlers.h"
#include "modules/main/MainScreen.h"
#include "modules/npc/NpcPanel.h"
#include "modules/start/StartModule.h"
#include "net/CommonMessageAdder.h"
#include "notice/ChatStrip.h"
#include "notice/PlayerNoticeUtils.h"
#include "scene/actions/map/AStar.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/figures/EffectCreator.h"
#include "ui/ContainerManager.h"
#include "ui/TipsManager.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr int RESTART_MILLISECONDS = 1800000;

// Handed to the sound manager as a function, so the map is looked up at the time of the call. A
// map id without a template gives no value.
std::optional<int> getCurrentMapMusic()
{
    const MapTemplateInfo* map = globalData.allTemplates->mapTemplateList.getTemplate(globalData.currentMapId);
    return map ? std::optional(map->music) : std::nullopt;
}

} // namespace

GameStart::GameStart(const NativeLayer& native, GameScene& scene)
    : _native(native)
    , _scene(scene)
    , _config(scene.getConfig())
{
}

template <class Service, class... Args>
Service* GameStart::make(Args&&... args)
{
    // A `shared_ptr<void>` made from a typed one keeps the right deleter, so services of unrelated
    // types can share one list. The returned pointer is borrowed and must not be used after the
    // service ends.
    std::shared_ptr<Service> service;
    if constexpr (std::is_base_of_v<Object, Service>)
        service = makeOwned<Service>(std::forward<Args>(args)...);
    else
        service = std::make_shared<Service>(std::forward<Args>(args)...);
    _services.push_back(service);
    return service.get();
}

void GameStart::setup()
{
    createManagers();
    copyConfig();
    initData();
    initManagers();
    registerModules();
    // Comes last because the module's factory must be registered first, and the module may use
    // what the earlier steps made.
    globalManager.moduleManager->addModule(ModuleType::startLib);
}

void GameStart::onDispose()
{
    // First the modules and what the tick list has adopted: as they end they still use everything else.
    globalManager.moduleManager->dispose();
    globalManager.tickManager->dispose();
    globalManager.soundManager->stopAllSound();
    globalManager.soundManager->stopMusic();
    _native.socket.close();

    // Popped one by one from the back, because a vector promises no order when it destroys its
    // elements. A service can thus still use those made before it.
    while (!_services.empty())
        _services.pop_back();
    // Cleared after the services have ended, so that until then they can reach the earlier ones
    // through the globals.
    globalManager = {};
    globalData = {};
    Object::onDispose();
}

void GameStart::createManagers()
{
    GlobalManager& managers = globalManager;
    // These five are borrowed from the native layer and the scene, so they are not in `_services`
    // and outlast the game.
    managers.engine = &_native.engine;
    managers.random = &_native.random;
    managers.keyValueStore = &_native.store;
    managers.loaderManager = &_native.loader;
    managers.nuvoPlatformSDK = &_scene.getSdkInterface();

    managers.messageManager = make<LMessageManager>(_native.socket);
    managers.pathManager = make<PathManager>(_config.trunkType);
    managers.yuyanbaoManager = make<YuyanbaoManager>();
    managers.soundManager =
        make<SoundManager>(_native.engine.audio, _native.random, getCurrentMapMusic, _config.isWin());
    managers.ccCreator = make<CCCreator>(_native.engine);
    managers.tipsManager = make<TipsManager>();
    managers.effectCreator = make<EffectCreator>();
    managers.astar = make<AStar>();

    managers.tickManager = make<TickManager>();
    // Takes the message manager by reference, so that one has to be made earlier. The dispatcher
    // below needs the tick manager in the same way.
    managers.tickManager->init(*managers.messageManager, _config.isAndroid());
    // The first of the list, and so the last of every frame.
    managers.tickManager->addTick<&GameStart::tick>(this);

    managers.gameDispatcher = make<GameDispatcher>(*managers.tickManager);
    managers.moduleManager = make<ModuleManager>();
    managers.triggerManager = make<TriggerManager>();
}

void GameStart::copyConfig()
{
    // Runs before the game's modules exist, so they find the addresses and any development servers
    // filled in.
    GamePlatFormConfig::apply(_config, _native.settings);

    globalData.isAndroid = _config.isAndroid();
    globalData.isIos = _config.isIOS();
    globalData.isWin = _config.isWin();
    globalData.isShenHe = _config.isShenHe();
    globalData.trunkType = _config.trunkType;
    globalData.sources = _config.sources;
    globalData.packString = _config.plusList;
    // With no stored entry the loaded pack counts as "b0", the same name that the config's pack
    // list starts with.
    const std::string loadedPack = _config.readKV(ResourceUpdateUtil::LOADED_KEY);
    globalData.packResVersion = loadedPack.empty() ? "b0" : loadedPack;

    BaseInterface& host = *globalManager.nuvoPlatformSDK;
    const auto bigVersion = host.callHost(HostCall::getBigVersion);
    // An empty answer is turned into no answer, so `toBigVersion` treats both alike.
    globalData.bigVersion = toBigVersion(bigVersion == "" ? std::nullopt : bigVersion);
    globalData.childChannel = host.callHost(HostCall::getChildChannel).value_or("");
}

void GameStart::initData()
{
    // The result can be dropped because `_services` keeps the object alive.
    make<GameData>();
    make<CommonMessageAdder>([] {
        // The module is looked up when the callback runs; if it is not there, nothing happens.
        if (auto* start = globalManager.moduleManager->getModule<StartModule>())
            start->signedIn();
    });
}

void GameStart::initManagers()
{
    GlobalManager& managers = globalManager;
    // Dereferenced here, so `initData` must have run before this method.
    const ServerClock& serverClock = *globalData.systemDateInfo;
    managers.sourceCacheManager = make<SourceCacheManager>(_native.engine, _native.loader, serverClock);
    managers.doubleClickManager = make<DoubleClickManager>(*managers.tickManager, serverClock);
    managers.containerManager = make<ContainerManager>(_scene);

    // The trigger manager was made in `createManagers` but is wired here, before its handlers are
    // added.
    managers.triggerManager->setup(*managers.gameDispatcher);
    addTriggerHandlers(*managers.triggerManager);
    managers.containerManager->setup();
    managers.containerManager->npcPanelOpener = NpcPanel::open;
    managers.sourceCacheManager->setup(*managers.tickManager);
    // The strip is made first as the inner call, so it outlives the notice object that refers to
    // it.
    make<PlayerNoticeUtils>(*make<ChatStrip>());

    managers.sdkHandler =
        _config.sdkId == PellARSdkHandler::SDK_ID ? make<PellARSdkHandler>(_config) : make<BaseSdkHandler>(_config);
    // From here on host callbacks go to the handler. The weak binding keeps a callback that comes
    // after the handler's end from reaching a dead object.
    managers.nuvoPlatformSDK->setCallGameFunc(bindWeak(managers.sdkHandler, &BaseSdkHandler::handler));
    if (_config.isAndroid())
        managers.nuvoPlatformSDK->callHost(HostCall::setRestartTime, RESTART_MILLISECONDS);
}

void GameStart::registerModules()
{
    const StartModule::Wiring start{
        .serverHost = _native.settings.serverHost,
        .serverPort = _native.settings.serverPort,
        .signInDeadline = _native.settings.signInDeadline,
        .clearUpdateView = bindWeak(&_scene, &GameScene::clearUpdateView),
        .updateExtensionPacks = bindWeak(this, &GameStart::updateExtensionPacks),
    };
    // Registering only stores a factory. The lambda copies `start`, because the local is gone by
    // the time the module is made.
    globalManager.moduleManager->registerModule(ModuleType::startLib,
                                                [start] { return makeOwned<StartModule>(start); });
    globalManager.moduleManager->registerModule(ModuleType::scene, [] {
        return makeOwned<SceneModule>([](SceneModule& scene) { return makeOwned<MainScreen>(scene); });
    });
}

void GameStart::updateExtensionPacks(const Action& goOn)
{
    using Mode = ResourceUpdateUtil::Mode;
    // Where the host can tell Wi-Fi from a paid network, the packs come in while the game is played.
    if (globalManager.nuvoPlatformSDK->getNetworkState() == NetworkState::unknown) {
        // The util receives `goOn`, so the caller continues when the util runs it. Being a
        // service, it stays until the game ends.
        make<ResourceUpdateUtil>(_native, _config, goOn, Mode::foreground)->start();
    } else {
        // No continuation is passed here, as `goOn` is called directly below; passing it as well
        // could continue the caller twice.
        make<ResourceUpdateUtil>(_native, _config, nullptr, Mode::background)->start();
        goOn();
    }
}

void GameStart::tick()
{
    // The tick is added in `createManagers`, but the container manager is made in `initManagers`.
    // This holds because both run within one `setup` call, with no frame between them.
    globalManager.containerManager->checkSocket();
}

} // namespace nuvo
