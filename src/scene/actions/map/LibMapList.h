// The tiles of the map's picture, loaded where the player looks, and the countdown that ends a map entry.
#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

#include <deque>
#include <map>

namespace nuvo {

class LibMapPieceData;
class Node;

class LibMapList final : public Object {
public:
    /// `mapLoadComplete` runs when the loading veil ends.
    LibMapList(Node& container, Action mapLoadComplete);
    ~LibMapList() override;

    /// Joins the tick list.
    void init();
    /// Shows the tiles under the view, and queues those that are new.
    void updateMaps(const Rect& mapRect, const Rect& viewRect);
    /// Starts the countdown to the end of the loading veil.
    void loadAllMaps();
    /// Drops the tiles, unless the new map has the old one's picture and `force` is not given.
    void clear(bool force);

    const LibMapPieceData* getPiece(int row, int col) const;

protected:
    void onDispose() override;

private:
    void tick();

    Weak<Node> _container;
    Action _mapLoadComplete;
    Rect _preFillRect;
    /// By row and column.
    std::map<std::pair<int, int>, Owned<LibMapPieceData>> _pieces;
    std::deque<LibMapPieceData*> _loadList;
    /// Ticks to the end of the veil; 0 when no end is to come.
    int _tickFrame = 0;
};

} // namespace nuvo
