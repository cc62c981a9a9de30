#include "scene/actions/map/AStar.h"

#include "base/Log.h"
#include "data/records/GlobalData.h"

#include <bit>
#include <utility>

namespace nuvo {

namespace {

using Cell = AStar::Cell;

/// In the order in which neighbours are visited.
constexpr Cell STEPS[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

/// A walk may start one cell outside the grid, and the neighbours of that cell are looked at.
constexpr int MARGIN = 2;
/// Cells are taken to lie no farther out than this, so that rings around them do not overflow.
constexpr int FAR = 1 << 28;

Cell posToIndex(Point point)
{
    return {std::clamp(floorToInt(point.x / GRID_SIZE), -FAR, FAR),
            std::clamp(floorToInt(point.y / GRID_SIZE), -FAR, FAR)};
}

Point indexToPos(Cell cell)
{
    return {(cell.column + 0.5) * GRID_SIZE, (cell.row + 0.5) * GRID_SIZE};
}

/// How far a row or a column lies outside a grid that has `count` of them.
int distanceOutside(int place, int count)
{
    return std::max({0, -place, place - (count - 1)});
}

} // namespace

void AStar::setSource(const WalkGrid& grid)
{
    _columns = grid.columns;
    _rows = grid.rows;
    _stride = _columns + 2 * MARGIN;
    for (int step = 0; step < NEIGHBOURS; ++step)
        _stepOffsets[step] = STEPS[step].row * _stride + STEPS[step].column;

    const auto size = static_cast<std::size_t>(_stride) * (_rows + 2 * MARGIN);
    _walkable.assign(size, false);
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column)
            _walkable[indexOf({column, row})] = grid.at(column, row) != MapBlockType::empty;
    }

    _infos.assign(size, {});
    _closedRank = AStarInfo().rank;
    for (int row = -1; row <= _rows; ++row) {
        for (int index = indexOf({-1, row}); index <= indexOf({_columns, row}); ++index)
            _infos[index].exits = findExits(index);
    }

    // The start may be a blocked cell, and the heap does not use its place 0.
    const auto reachable = static_cast<std::size_t>(std::ranges::count(_walkable, true)) + 1;
    _openList.resize(reachable + 1);
    _cellPath.reserve(reachable);
}

std::optional<Path> AStar::findPath(Point start, Point goal, double stopDistance, int maxCount)
{
    if (stopDistance > 0 && getPointDistance(start, goal) <= stopDistance)
        return Path{start};

    const Cell startCell = posToIndex(start);
    if (distanceOutside(startCell.column, _columns) >= MARGIN || distanceOutside(startCell.row, _rows) >= MARGIN)
        return std::nullopt;
    std::optional<Cell> goalCell = posToIndex(goal);
    if (isEmpty(*goalCell))
        goalCell = doGetAroundIndex2(*goalCell, 1, 2 * FAR);
    if (!goalCell || !search(startCell, *goalCell, maxCount))
        return std::nullopt;

    tracePath(startCell, *goalCell);
    optimizePath();
    Path path(_cellPath.size());
    std::ranges::transform(_cellPath, path.begin(), indexToPos);
    path.front() = start;
    return path;
}

std::optional<Point> AStar::getAroundIndex2(Point target, Point hero, int firstRing, int lastRing) const
{
    const Cell targetCell = posToIndex(target);
    const Cell heroCell = posToIndex(hero);
    if (!isEmpty(targetCell) || targetCell == heroCell)
        return target;

    for (int ring = firstRing; ring <= lastRing; ++ring) {
        if (const auto cell = doGetAroundIndex3(targetCell, heroCell, ring))
            return indexToPos(*cell);
    }
    logLine("#0");
    return std::nullopt;
}

std::optional<Cell> AStar::doGetAroundIndex2(Cell centre, int firstRing, int lastRing) const
{
    std::optional<Block> previous;
    for (int ring = firstRing; ring <= lastRing; ++ring) {
        const Block block =
            clampToGrid({centre.column - ring, centre.row - ring, centre.column + ring, centre.row + ring});
        if (block == previous) {
            // The ring has stopped growing: it covers the grid, or it has yet to reach it from far outside.
            const auto [nearer, farther] =
                std::minmax({distanceOutside(centre.column, _columns), distanceOutside(centre.row, _rows)});
            if (farther < ring)
                break;
            ring = nearer >= ring ? nearer : farther;
            continue;
        }
        previous = block;

        for (const int row : {block.top, block.bottom}) {
            if (const auto cell = scanRows(block, {row}))
                return cell;
        }
        for (const int column : {block.left, block.right}) {
            if (const auto cell = scanColumns(block, {column}))
                return cell;
        }
    }
    return std::nullopt;
}

bool AStar::isScenePosEmpty(Point point) const
{
    return isEmpty(posToIndex(point));
}

int AStar::indexOf(Cell cell) const
{
    return (cell.row + MARGIN) * _stride + cell.column + MARGIN;
}

bool AStar::isEmpty(Cell cell) const
{
    return cell.column < 0 || cell.column >= _columns || cell.row < 0 || cell.row >= _rows || !_walkable[indexOf(cell)];
}

std::uint8_t AStar::findExits(int index) const
{
    unsigned exits = 0;
    for (int step = 0; step < NEIGHBOURS; ++step) {
        const auto [across, down] = STEPS[step];
        const bool cutsCorner =
            across != 0 && down != 0 && !(_walkable[index + across] && _walkable[index + down * _stride]);
        if (_walkable[index + _stepOffsets[step]] && !cutsCorner)
            exits |= 1U << step;
    }
    return static_cast<std::uint8_t>(exits);
}

bool AStar::search(Cell start, Cell goal, int maxCount)
{
    // No walk has more steps than there are cells.
    _closedRank -= _infos.size() + 1;
    const std::uint64_t closed = _closedRank;
    const std::uint64_t untouched = closed + _infos.size() + 1;
    const int goalIndex = indexOf(goal);
    AStarInfo* const infos = _infos.data();

    infos[indexOf(start)].rank = closed + 1;
    _openList[1] = {0, indexOf(start)};
    for (int size = 1, expansions = 1; size > 0; ++expansions) {
        const int index = shiftOpenList(size--);
        if (index == goalIndex)
            return true;
        if (expansions >= maxCount)
            return false;

        const std::uint64_t rank = std::exchange(infos[index].rank, closed) + 1;
        // One comparison finds the untouched neighbours and the open ones that this way reaches sooner. All eight are
        // made without a branch, since their outcome cannot be predicted.
        unsigned better = 0;
#pragma GCC unroll 8
        for (int step = 0; step < NEIGHBOURS; ++step)
            better |= static_cast<unsigned>(rank < infos[index + _stepOffsets[step]].rank) << step;

        const int g = static_cast<int>(rank - closed - 1);
        const int across = index % _stride - MARGIN - goal.column;
        const int down = index / _stride - MARGIN - goal.row;
        for (better &= infos[index].exits; better != 0; better &= better - 1) {
            const int step = std::countr_zero(better);
            const int next = index + _stepOffsets[step];
            AStarInfo& info = infos[next];
            const int position = info.rank >= untouched ? ++size : info.openIndex;
            info.rank = rank;
            info.arrival = static_cast<std::uint8_t>(step);
            sortOpenList(position,
                         {g + std::abs(across + STEPS[step].column) + std::abs(down + STEPS[step].row), next});
        }
    }
    return false;
}

/// Puts an entry at a place of the heap and moves it up past all that are strictly greater.
inline void AStar::sortOpenList(int position, OpenEntry entry)
{
    for (; position > 1 && entry.f < _openList[position / 2].f; position /= 2) {
        _openList[position] = _openList[position / 2];
        _infos[_openList[position].index].openIndex = position;
    }
    _openList[position] = entry;
    _infos[entry.index].openIndex = position;
}

/// Takes the root off a heap of `size` entries, and answers its cell.
inline int AStar::shiftOpenList(int size)
{
    const int root = _openList[1].index;
    const OpenEntry last = _openList[size];
    int position = 1;
    // `last` is still at its old place, where it stands in for a missing right child: it never sinks past itself.
    for (int child = 2; child < size; child = 2 * position) {
        child += _openList[child + 1].f < _openList[child].f;
        if (last.f <= _openList[child].f)
            break;
        _openList[position] = _openList[child];
        _infos[_openList[position].index].openIndex = position;
        position = child;
    }
    _openList[position] = last;
    _infos[last.index].openIndex = position;
    return root;
}

void AStar::tracePath(Cell start, Cell goal)
{
    _cellPath.assign(1, goal);
    for (Cell cell = goal; cell != start;) {
        const Cell step = STEPS[_infos[indexOf(cell)].arrival];
        cell = {cell.column - step.column, cell.row - step.row};
        _cellPath.push_back(cell);
    }
    std::ranges::reverse(_cellPath);
}

/// Keeps only the ends of the path and the cells where the line of sight breaks.
void AStar::optimizePath()
{
    if (_cellPath.size() <= 2)
        return;
    std::size_t anchor = 0;
    for (std::size_t i = 1; i + 1 < _cellPath.size(); ++i) {
        if (diagonalFind(_cellPath[anchor], _cellPath[i + 1]))
            _cellPath[++anchor] = _cellPath[i];
    }
    _cellPath[++anchor] = _cellPath.back();
    _cellPath.resize(anchor + 1);
}

/// Whether the line between two cells touches a blocked one.
bool AStar::diagonalFind(Cell a, Cell b) const
{
    // A line is always walked from its left end, so that both directions touch the same cells.
    const auto [from, to] = a.column < b.column ? std::pair(a, b) : std::pair(b, a);
    const int width = to.column - from.column;
    const int height = std::abs(to.row - from.row);
    const int rowStep = to.row < from.row ? -_stride : _stride;
    const std::uint8_t* cell = &_walkable[indexOf(from)];
    if (!*cell)
        return true;

    if (width == height) {
        for (int m = 0; m < width; ++m, cell += rowStep + 1) {
            if (!cell[1] || !cell[rowStep] || !cell[rowStep + 1])
                return true;
        }
        return false;
    }

    const auto [along, aside] = width > height ? std::pair(1, rowStep) : std::pair(rowStep, 1);
    const auto [rise, length] = std::minmax(width, height);
    // How far the line is, at the far side of the current cell, beyond the edge of its band. Kept in whole numbers,
    // times 2 * length, because many lines meet that edge exactly.
    int excess = rise - length;
    for (int m = 0; m < length; ++m) {
        cell += along;
        excess += 2 * rise;
        if (!*cell)
            return true;
        if (excess >= 0) {
            cell += aside;
            excess -= 2 * length;
            if (!*cell)
                return true;
        }
    }
    return false;
}

AStar::Block AStar::clampToGrid(Block block) const
{
    const auto column = [this](int value) { return std::max(0, std::min(value, _columns - 1)); };
    const auto row = [this](int value) { return std::max(0, std::min(value, _rows - 1)); };
    return {column(block.left), row(block.top), column(block.right), row(block.bottom)};
}

/// From the block's left to its right, looking at the given rows in each column.
std::optional<Cell> AStar::scanRows(const Block& block, std::initializer_list<int> rows) const
{
    for (int column = block.left; column <= block.right; ++column) {
        for (const int row : rows) {
            if (!isEmpty({column, row}))
                return Cell{column, row};
        }
    }
    return std::nullopt;
}

/// From the block's top to its bottom, looking at the given columns in each row.
std::optional<Cell> AStar::scanColumns(const Block& block, std::initializer_list<int> columns) const
{
    for (int row = block.top; row <= block.bottom; ++row) {
        for (const int column : columns) {
            if (!isEmpty({column, row}))
                return Cell{column, row};
        }
    }
    return std::nullopt;
}

/// Looks at the sides of one ring around the target that face the hero.
std::optional<Cell> AStar::doGetAroundIndex3(Cell target, Cell hero, int ring) const
{
    const bool heroIsLeft = hero.column < target.column;
    const bool heroIsAbove = hero.row < target.row;
    const bool sameRow = hero.row == target.row;
    const bool sameColumn = hero.column == target.column;

    // Straight ahead of the hero, only the ring's nearer half counts.
    Block block{target.column - ring, target.row - ring, target.column + ring, target.row + ring};
    if (sameRow)
        (heroIsLeft ? block.right : block.left) = target.column;
    if (sameColumn)
        (heroIsAbove ? block.bottom : block.top) = target.row;
    block = clampToGrid(block);

    const int nearColumn = heroIsLeft ? block.left : block.right;
    const int nearRow = heroIsAbove ? block.top : block.bottom;
    if (const auto cell = sameColumn ? scanRows(block, {nearRow}) : scanColumns(block, {nearColumn}))
        return cell;
    if (sameColumn)
        return scanColumns(block, {block.left, block.right});
    return sameRow ? scanRows(block, {block.top, block.bottom}) : scanRows(block, {nearRow});
}

} // namespace nuvo
