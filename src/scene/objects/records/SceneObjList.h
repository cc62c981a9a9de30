// What the lists of scene records share: filing by id, nearest searches, pruning and the paced release to views.
#pragma once

#include "base/Log.h"
#include "data/records/GlobalData.h"
#include "data/records/Record.h"

#include <algorithm>
#include <deque>
#include <map>

namespace nuvo {

/// A block of the server's broadcast cells, bounds included.
struct BrostRange {
    int startX = 0;
    int endX = 0;
    int startY = 0;
    int endY = 0;

    static int columnOf(Point position) { return floorToInt(position.x / BROST_WIDTH); }
    static int rowOf(Point position) { return floorToInt(position.y / BROST_HEIGHT); }

    bool contains(Point position) const
    {
        const int column = columnOf(position);
        const int row = rowOf(position);
        return column >= startX && column <= endX && row >= startY && row <= endY;
    }
};

/// Records that wait for their views, so that a crowd does not appear in one frame. Their list owns them, and takes
/// them out of here before it lets them go.
template <class Info>
class ReleaseQueue {
public:
    explicit ReleaseQueue(int interval)
        : _interval(interval)
    {
    }

    /// Counts one tick call, and answers true on every `interval`-th.
    bool step()
    {
        _frameCount = (_frameCount + 1) % _interval;
        return _frameCount == 0;
    }

    void push(Info& info) { _waiting.push_back(&info); }
    /// Answers whether the record was waiting.
    bool remove(const Info& info) { return std::erase(_waiting, &info) > 0; }
    void clear() { _waiting.clear(); }
    const std::deque<Info*>& waiting() const { return _waiting; }

    template <class Test>
    Info* takeFirst(Test test)
    {
        const auto found = std::ranges::find_if(_waiting, [&](Info* info) { return test(*info); });
        if (found == _waiting.end())
            return nullptr;
        Info* const info = *found;
        _waiting.erase(found);
        return info;
    }

    Info* takeFirst()
    {
        return takeFirst([](const Info&) { return true; });
    }

private:
    std::deque<Info*> _waiting;
    int _interval;
    int _frameCount = 0;
};

/// Owns the records of one kind. They are kept in the order of their ids, so that ties fall the same way in every run.
template <class Info>
class SceneObjList : public Record {
public:
    using Records = std::map<ObjectId, Owned<Info>>;

    /// Far beyond any crowd. It bounds what a server can make a list hold, and each search of it cost.
    static constexpr std::size_t MAX_RECORDS = 4096;

    const Records& records() const { return _records; }

    /// Whether the server may add one more. The first refusal after an acceptance is logged.
    bool checkRoom()
    {
        const bool full = _records.size() + countUnfiled() >= MAX_RECORDS;
        if (!std::exchange(_wasFull, full) && full)
            logLine("Skipped scene objects: there are ", MAX_RECORDS, " of their kind already");
        return !full;
    }

    /// Disposes every record without announcing it. The views have been cleared before.
    virtual void clear() { std::exchange(_records, {}).clear(); }

protected:
    void onDispose() override
    {
        clear();
        SceneObjList::clear(); // Some lists keep their records while the map stays the same.
        Record::onDispose();
    }

    /// The records that the list still holds after they have left their ids.
    virtual std::size_t countUnfiled() const { return 0; }

    Info* find(ObjectId id) const
    {
        const auto found = _records.find(id);
        return found == _records.end() ? nullptr : found->second.get();
    }

    /// No record may be filed under the same id.
    Info& file(Owned<Info> info)
    {
        const ObjectId id = info->getObjId();
        return *(_records[id] = std::move(info));
    }

    /// Takes the record out of the list. It is disposed when the answer is let go.
    Owned<Info> take(ObjectId id)
    {
        auto node = _records.extract(id);
        return node ? std::move(node.mapped()) : nullptr;
    }

    /// The nearest record that passes the test and is nearer than `limit`.
    template <class Test>
    Info* nearest(Point point, double limit, Test test) const
    {
        Info* best = nullptr;
        for (const auto& [id, info] : _records) {
            const double distance = getPointDistance(point, info->getPosition());
            if (distance < limit && test(*info)) {
                limit = distance;
                best = info.get();
            }
        }
        return best;
    }

    /// A snapshot, so the caller may remove them one by one.
    std::vector<ObjectId> idsOutside(const BrostRange& range) const
    {
        std::vector<ObjectId> ids;
        for (const auto& [id, info] : _records) {
            if (!range.contains(info->getPosition()))
                ids.push_back(id);
        }
        return ids;
    }

private:
    Records _records;
    bool _wasFull = false;
};

} // namespace nuvo
