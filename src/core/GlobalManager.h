// Where the floors above this one find the game's services. It only holds: `GameStart` builds, wires and ends them.
#pragma once

namespace nuvo {

// Forward declarations are enough here because only pointers are stored. Code that calls a service
// through its pointer must also include that service's own header.
class AStar;
class BaseInterface;
class BaseSdkHandler;
class CCCreator;
class ContainerManager;
class DoubleClickManager;
class EffectCreator;
class Engine;
class GameDispatcher;
class KeyValueStore;
class LMessageManager;
class LoaderManager;
class ModuleManager;
class PathManager;
class Random;
class SoundManager;
class SourceCacheManager;
class TickManager;
class TipsManager;
class TriggerManager;
class YuyanbaoManager;

// The pointers own nothing: destroying or overwriting this struct ends no service. Each one is
// null until it is assigned, so it must not be used before that.
struct GlobalManager {
    Engine* engine = nullptr;
    Random* random = nullptr;
    KeyValueStore* keyValueStore = nullptr;
    LoaderManager* loaderManager = nullptr;

    TickManager* tickManager = nullptr;
    GameDispatcher* gameDispatcher = nullptr;
    LMessageManager* messageManager = nullptr;
    ModuleManager* moduleManager = nullptr;
    PathManager* pathManager = nullptr;
    YuyanbaoManager* yuyanbaoManager = nullptr;
    SoundManager* soundManager = nullptr;
    SourceCacheManager* sourceCacheManager = nullptr;
    TriggerManager* triggerManager = nullptr;
    DoubleClickManager* doubleClickManager = nullptr;

    CCCreator* ccCreator = nullptr;
    ContainerManager* containerManager = nullptr;
    TipsManager* tipsManager = nullptr;

    EffectCreator* effectCreator = nullptr;
    AStar* astar = nullptr;

    BaseInterface* nuvoPlatformSDK = nullptr;
    BaseSdkHandler* sdkHandler = nullptr;
};

// Being inline, this is one object shared by all sources that include the header. Its null
// pointers are set before any dynamic initialisation runs.
inline GlobalManager globalManager;

} // namespace nuvo
