/*
 * Tracks one image's references, waiting callbacks and idle time. The ticket from taking a
 * reference ties a callback to it, so returning the reference also withdraws the callback.
 */
#include "core/SourceCacheInfo.h"

#include "core/ServerClock.h"

namespace nuvo {

SourceCacheInfo::SourceCacheInfo(std::string path, bool usePlist, SourceClearType clearType, const ServerClock& clock)
    : path(std::move(path))
    , usePlist(usePlist)
    , clearType(clearType)
    , _clock(clock)
{
}

std::string SourceCacheInfo::getPlistPath() const
{
    constexpr std::size_t EXTENSION_LENGTH = 4;
    // "a/b.png" loses its last 4 characters and becomes "a/b.plist". The minimum keeps the
    // subtraction from wrapping on a shorter path.
    return path.substr(0, path.size() - std::min(path.size(), EXTENSION_LENGTH)) + ".plist";
}

unsigned SourceCacheInfo::addQuote()
{
    ++_quoteCount;
    // A new user cancels the idle period; it starts from zero after the last one leaves.
    _startClearTime.reset();
    return ++_lastTicket;
}

void SourceCacheInfo::addCallback(unsigned ticket, Action callback)
{
    _callbacks.push_back({ticket, std::move(callback)});
}

void SourceCacheInfo::removeQuote(unsigned ticket)
{
    // Images of the excluded type start idling only at a scene change.
    if (--_quoteCount == 0 && clearType != SourceClearType::changeSceneAndFiveM)
        _startClearTime = _clock.getSystemTime();
    _callbacks.remove_if([ticket](const Waiter& waiter) { return waiter.ticket == ticket; });
}

void SourceCacheInfo::complete()
{
    _loaded = true;
    // One by one, because a callback may withdraw a later one.
    while (!_callbacks.empty()) {
        const Action callback = std::move(_callbacks.front().callback);
        _callbacks.pop_front();
        callback();
    }
}

void SourceCacheInfo::changeScene()
{
    if (clearType == SourceClearType::changeSceneAndFiveM && _quoteCount == 0)
        _startClearTime = _clock.getSystemTime();
}

bool SourceCacheInfo::shouldDelete() const
{
    constexpr double IDLE_MILLISECONDS = 180000;
    if (_quoteCount > 0 || clearType == SourceClearType::neverClear)
        return false;
    // The limit itself is not enough: idle since 20000, an image is kept at 200000 and goes after
    // that.
    return clearType == SourceClearType::clearImmediately
           || (_startClearTime && _clock.getSystemTime() - *_startClearTime > IDLE_MILLISECONDS);
}

} // namespace nuvo
