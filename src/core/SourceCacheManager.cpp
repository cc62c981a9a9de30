/*
 * Keeps one record per image path and hands out counted references to it. A first request queues
 * the record, the tick starts its load, and the loader's answer runs the waiting callbacks. The
 * same tick later frees records that report themselves as deletable. A load can outlast its
 * record, so the answer holds the record weakly and carries its own copy of the paths.
 */
#include "core/SourceCacheManager.h"

#include "core/SourceCacheInfo.h"
#include "core/TickManager.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "native/LoaderManager.h"

namespace nuvo {

SourceCacheManager::SourceCacheManager(Engine& engine, LoaderManager& loader, const ServerClock& clock)
    : _engine(engine)
    , _loader(loader)
    , _clock(clock)
{
}

SourceCacheManager::~SourceCacheManager() = default;

void SourceCacheManager::setup(TickManager& ticks)
{
    // Queued images are not loaded, nor idle ones freed, until the tick is registered here.
    ticks.addTick<&SourceCacheManager::tick>(this);
}

SourceQuote SourceCacheManager::addQuote(const std::string& path, bool usePlist, Action callback,
                                         SourceClearType clearType, bool toFront)
{
    // For an unknown path this inserts an empty owner, which is filled at once below.
    Owned<SourceCacheInfo>& info = _pathList[path];
    if (!info) {
        info = makeOwned<SourceCacheInfo>(path, usePlist, clearType, _clock);
        // The queue holds a plain pointer, so a record must leave the queue before it is
        // destroyed.
        _waitingList.insert(toFront ? _waitingList.begin() : _waitingList.end(), info.get());
    }
    // The reference is counted before a callback can run, so the image is in use even when the
    // callback runs inside this call.
    const unsigned ticket = info->addQuote();
    SourceQuote quote(*info, ticket);
    if (callback && info->isLoaded())
        callback();
    else if (callback)
        info->addCallback(ticket, std::move(callback));
    return quote;
}

SourceQuote SourceCacheManager::addPlist(const std::string& path, Action callback, SourceClearType clearType)
{
    return addQuote(path, true, std::move(callback), clearType);
}

SourceQuote SourceCacheManager::setImage(Node& image, const std::string& path, SourceClearType clearType,
                                         Action imageCallback, bool toFront)
{
    // The path is captured by value because the closure may run long after the caller's string is
    // gone.
    const auto show = [&textures = _engine.textures, path, imageCallback = std::move(imageCallback)](Node& node) {
        // Image widgets and buttons are sprites too.
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite)
            return;
        sprite->setTexture(textures.find(path));
        if (imageCallback)
            imageCallback();
    };
    return addQuote(path, false, bindWeak(&image, show), clearType, toFront);
}

void SourceCacheManager::changeScene()
{
    for (const auto& [path, info] : _pathList)
        info->changeScene();
}

int SourceCacheManager::getQuoteCount(const std::string& path) const
{
    // Looking up with find keeps a mere question from inserting an empty record, which the loops
    // over the list would then dereference.
    const auto found = _pathList.find(path);
    return found == _pathList.end() ? 0 : found->second->getQuoteCount();
}

int SourceCacheManager::getTotalQuoteCount() const
{
    int total = 0;
    for (const auto& [path, info] : _pathList)
        total += info->getQuoteCount();
    return total;
}

void SourceCacheManager::onDispose()
{
    for (const auto& [path, info] : _pathList)
        release(*info);
    _pathList.clear();
    Object::onDispose();
}

void SourceCacheManager::tick()
{
    // Work is done on every second call. At the nominal 60 frames a second, that starts at most 30
    // loads a second.
    if (++_selfTick % 2 != 0)
        return;

    if (!_waitingList.empty()) {
        doLoad(*_waitingList.front());
        _waitingList.pop_front();
    }

    for (auto entry = _pathList.begin(); entry != _pathList.end();) {
        if (entry->second->shouldDelete()) {
            // The release comes before the erase because it still needs the record's paths and its
            // address.
            release(*entry->second);
            entry = _pathList.erase(entry);
        } else {
            ++entry;
        }
    }
}

void SourceCacheManager::doLoad(SourceCacheInfo& info)
{
    if (info.usePlist) {
        const std::string plistPath = info.getPlistPath();
        _loader.getSheet(info.path, plistPath,
                         bindWeak(this, &SourceCacheManager::loaded, Weak(info), info.path, plistPath));
    } else {
        _loader.getPic(info.path, bindWeak(this, &SourceCacheManager::loaded, Weak(info), info.path, std::string()));
    }
}

void SourceCacheManager::loaded(const Weak<SourceCacheInfo>& info, const std::string& path,
                                const std::string& plistPath)
{
    if (info) {
        info->complete();
    } else if (!contains(path)) {
        // The record was freed while it loaded. A newer one of the path would have taken the picture over.
        _engine.textures.remove(path);
        if (!plistPath.empty())
            _engine.spriteFrames.removeSheet(plistPath);
    }
}

void SourceCacheManager::release(SourceCacheInfo& info)
{
    // A record can be dropped while it still waits for its load; left in the queue, its pointer
    // would dangle.
    std::erase(_waitingList, &info);
    if (info.usePlist)
        _engine.spriteFrames.removeSheet(info.getPlistPath());
    _engine.textures.remove(info.path);
}

} // namespace nuvo
