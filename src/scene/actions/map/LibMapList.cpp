/*
 * Keeps a map of picture tiles by row and column and fills it as the view moves. updateMaps
 * creates missing tiles and queues them, and tick loads one queued tile at a time, which spreads
 * the work. The same tick runs the veil countdown that loadAllMaps starts, then hides the panel
 * and calls the completion action.
 */
#include "scene/actions/map/LibMapList.h"

#include "core/GlobalManager.h"
#include "core/TickManager.h"
#include "data/records/GlobalData.h"
#include "scene/actions/map/LibMapPieceData.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

constexpr double TILE = MAP_TILE_SIZE;
constexpr int VEIL_TICKS = 30;
constexpr int PERCENT_PER_TICK_LEFT = 4;

} // namespace

LibMapList::LibMapList(Node& container, Action mapLoadComplete)
    : _container(container)
    , _mapLoadComplete(std::move(mapLoadComplete))
{
}

LibMapList::~LibMapList() = default;

void LibMapList::init()
{
    globalManager.tickManager->addTick<&LibMapList::tick>(this);
}

void LibMapList::updateMaps(const Rect& mapRect, const Rect& viewRect)
{
    // Two opposite corners suffice, since a rectangle that holds both holds the whole view.
    if (!_container
        || (_preFillRect.contains({viewRect.x, viewRect.y})
            && _preFillRect.contains({viewRect.maxX(), viewRect.maxY()})))
        return;

    const int firstRow = std::max(0, floorToInt((viewRect.y - mapRect.y) / TILE));
    const int firstCol = std::max(0, floorToInt((viewRect.x - mapRect.x) / TILE));
    // The ends are exclusive: a view from 1.5 to 3.2 tiles covers columns 1 to 3, with endCol 4.
    const int endRow = ceilToInt((viewRect.maxY() - mapRect.y) / TILE);
    const int endCol = ceilToInt((viewRect.maxX() - mapRect.x) / TILE);
    _preFillRect = {firstCol * TILE, firstRow * TILE, (endCol - firstCol) * TILE, (endRow - firstRow) * TILE};

    for (int row = firstRow; row < endRow; ++row) {
        for (int col = firstCol; col < endCol; ++col) {
            // Indexing adds an empty slot for a new place, and filling it at once means that a
            // tile is queued only when it is created.
            if (Owned<LibMapPieceData>& piece = _pieces[{row, col}]; !piece) {
                piece = makeOwned<LibMapPieceData>(row, col);
                _loadList.push_back(piece.get());
            }
        }
    }
    for (const auto& [place, piece] : _pieces) {
        const auto [row, col] = place;
        piece->flesh(*_container, row >= firstRow && row < endRow && col >= firstCol && col < endCol);
    }
}

void LibMapList::loadAllMaps()
{
    // A call during a countdown starts it over. The count does not depend on how many tiles are
    // queued.
    _tickFrame = VEIL_TICKS;
}

void LibMapList::clear(bool force)
{
    if (!force && globalData.preMapPath == globalData.currentMapPath)
        return;
    // The queue holds plain pointers to tiles that _pieces owns, so both must be emptied together.
    // Resetting the filled area keeps updateMaps from taking the dropped tiles as still there.
    _loadList.clear();
    _pieces.clear();
    _preFillRect = {};
}

const LibMapPieceData* LibMapList::getPiece(int row, int col) const
{
    const auto found = _pieces.find({row, col});
    return found != _pieces.end() ? found->second.get() : nullptr;
}

void LibMapList::onDispose()
{
    clear(true);
    Object::onDispose();
}

void LibMapList::tick()
{
    if (!_loadList.empty()) {
        _loadList.front()->load();
        _loadList.pop_front();
    }

    if (_tickFrame == 0)
        return;
    if (--_tickFrame > 0) {
        globalManager.containerManager->addSourceProgress(PERCENT_PER_TICK_LEFT * _tickFrame);
        return;
    }
    globalManager.containerManager->hideSourceLoadPanel();
    _mapLoadComplete();
}

} // namespace nuvo
