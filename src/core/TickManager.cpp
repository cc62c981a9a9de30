#include "core/TickManager.h"

#include "base/Geometry.h"
#include "core/LMessageManager.h"

namespace nuvo {

TickManager::~TickManager()
{
    // What was adopted may still remove its ticks.
    dispose();
}

void TickManager::init(LMessageManager& messageManager, bool isAndroid)
{
    constexpr double TIME_LIMIT = 1800000;
    // Never reached: on Android the restart is left to the host.
    constexpr double ANDROID_TIME_LIMIT = 99999999999;
    messageManager.setTickFunc(bindWeak(this, &TickManager::enterFrame), isAndroid ? ANDROID_TIME_LIMIT : TIME_LIMIT);
    currentTime = messageManager.getTime();
}

void TickManager::enterFrame(double time)
{
    const double delta = (time - currentTime) / 1000;
    const Tick tick{delta, floorToInt(delta / FRAME_INTERVAL + 0.5)};
    currentTime = time;

    // Callbacks only append and flag, so nothing moves under the walk, and what they append lies behind it.
    for (auto entry = _ticks.end(); entry != _ticks.begin();) {
        --entry;
        if (entry->isRemoved()) {
            _index.erase({entry->func, entry->life.get()});
            entry = _ticks.erase(entry);
        } else {
            entry->func(*entry->target, tick);
        }
    }

    std::erase_if(_adopted, [](const Owned<Object>& object) { return object->isDisposed(); });
}

void TickManager::onDispose()
{
    std::exchange(_adopted, {}).clear();
}

std::size_t TickManager::KeyHash::operator()(const Key& key) const noexcept
{
    return std::hash<Entry::Function>()(key.first) * 31 + std::hash<const Life*>()(key.second);
}

void TickManager::add(Entry::Function function, Object& target)
{
    Entry*& entry = _index[{function, target.life().get()}];
    if (entry)
        entry->removeFlag = false;
    else
        entry = &_ticks.emplace_back(function, target);
}

TickManager::Entry* TickManager::find(Entry::Function function, const Object& target)
{
    const auto found = _index.find({function, target.life().get()});
    return found == _index.end() ? nullptr : found->second;
}

} // namespace nuvo
