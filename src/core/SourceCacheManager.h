// Loads images on demand, a few at a time, counts who uses each, and frees it once nobody has for a while.
#pragma once

#include "core/SourceQuote.h"
#include "data/types/SourceClearType.h"

#include <deque>
#include <map>
#include <string>

namespace nuvo {

class Engine;
class LoaderManager;
class Node;
class ServerClock;
class TickManager;

class SourceCacheManager : public Object {
public:
    SourceCacheManager(Engine& engine, LoaderManager& loader, const ServerClock& clock);
    ~SourceCacheManager() override;

    void setup(TickManager& ticks);

    /// Takes one reference. The callback runs when the load has ended, well or not: before this call returns if it
    /// already has. The first request for a path fixes `usePlist` and `clearType`. `toFront` jumps the load queue.
    [[nodiscard]] SourceQuote addQuote(const std::string& path, bool usePlist, Action callback,
                                       SourceClearType clearType = SourceClearType::neverClear, bool toFront = false);
    /// For a sheet: `path` is its picture's, and the frames of the ".plist" beside it are loaded too.
    [[nodiscard]] SourceQuote addPlist(const std::string& path, Action callback,
                                       SourceClearType clearType = SourceClearType::neverClear);
    /// Puts the picture on an image widget, a sprite or a button when it is ready, then calls `imageCallback`.
    [[nodiscard]] SourceQuote setImage(Node& image, const std::string& path,
                                       SourceClearType clearType = SourceClearType::clearFiveM,
                                       Action imageCallback = {}, bool toFront = false);

    /// Starts the idle time of the unused images that wait for a map change.
    void changeScene();

    /// The references that are held, to one path or to all.
    int getQuoteCount(const std::string& path) const;
    int getTotalQuoteCount() const;
    bool contains(const std::string& path) const { return _pathList.contains(path); }

protected:
    void onDispose() override;

private:
    void tick();
    void doLoad(SourceCacheInfo& info);
    /// `plistPath` is empty for a picture without a sheet.
    void loaded(const Weak<SourceCacheInfo>& info, const std::string& path, const std::string& plistPath);
    void release(SourceCacheInfo& info);

    Engine& _engine;
    LoaderManager& _loader;
    const ServerClock& _clock;

    std::map<std::string, Owned<SourceCacheInfo>> _pathList;
    std::deque<SourceCacheInfo*> _waitingList;
    unsigned _selfTick = 0;
};

} // namespace nuvo
