// Finds walks over the current map's grid: an A* search over its cells, straightened into a few legs.
#pragma once

#include "base/Geometry.h"
#include "scene/actions/map/WalkGrid.h"

#include <array>
#include <optional>

namespace nuvo {

/// Every step costs the same, straight or diagonal, and the estimate is the Manhattan distance. So a walk is not always
/// the shortest, and which one is found depends on the order of the neighbours and on how the heap breaks ties.
class AStar {
public:
    static constexpr int MAX_EXPANSIONS = 8000;

    /// Counted from 0. A point on a grid line belongs to the cell on its right or below it.
    struct Cell {
        int column = 0;
        int row = 0;

        friend bool operator==(Cell, Cell) = default;
    };

    /// Lays the grid out for searching, and makes all the room that searches will need. The grid itself is not kept.
    void setSource(const WalkGrid& grid);

    /// The start itself, then cell centres, up to the goal's cell or the walkable one that stands in for it.
    std::optional<Path> findPath(Point start, Point goal, double stopDistance = 0, int maxCount = MAX_EXPANSIONS);
    /// The joystick's step: the target, or when that is blocked a cell centre near it on the hero's side.
    std::optional<Point> getAroundIndex2(Point target, Point hero, int firstRing = 1, int lastRing = 5) const;
    /// The first walkable cell in the rings around a cell: in each the top row, the bottom row, the left column and the
    /// right column.
    std::optional<Cell> doGetAroundIndex2(Cell centre, int firstRing = 1, int lastRing = 5) const;
    /// Whether the cell under the point is blocked.
    bool isScenePosEmpty(Point point) const;

private:
    static constexpr int NEIGHBOURS = 8;

    /// What searches know of a cell.
    struct AStarInfo {
        /// The running search's `_closedRank` when closed, and that plus 1 plus the steps from the start when open.
        /// Each search ranks below all before it, so what they left reads as untouched and nothing is ever cleared.
        std::uint64_t rank = ~std::uint64_t{0};
        /// Its place in the heap while it is open.
        int openIndex = 0;
        /// The step by which it was reached.
        std::uint8_t arrival = 0;
        /// One bit for each step that can be taken from it.
        std::uint8_t exits = 0;
    };

    struct OpenEntry {
        int f = 0;
        int index = 0;
    };

    /// Cells between two corners, both included.
    struct Block {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        friend bool operator==(const Block&, const Block&) = default;
    };

    int indexOf(Cell cell) const;
    bool isEmpty(Cell cell) const;
    std::uint8_t findExits(int index) const;

    bool search(Cell start, Cell goal, int maxCount);
    void sortOpenList(int position, OpenEntry entry);
    int shiftOpenList(int size);
    void tracePath(Cell start, Cell goal);
    void optimizePath();
    bool diagonalFind(Cell a, Cell b) const;

    Block clampToGrid(Block block) const;
    std::optional<Cell> scanRows(const Block& block, std::initializer_list<int> rows) const;
    std::optional<Cell> scanColumns(const Block& block, std::initializer_list<int> columns) const;
    std::optional<Cell> doGetAroundIndex3(Cell target, Cell hero, int ring) const;

    int _columns = 0;
    int _rows = 0;
    /// The arrays have a blocked margin around the grid, so that no step needs a bounds check.
    int _stride = 0;
    std::array<int, NEIGHBOURS> _stepOffsets{};
    std::vector<std::uint8_t> _walkable;
    std::vector<AStarInfo> _infos;
    std::uint64_t _closedRank = 0;
    /// A binary heap on `f`, from place 1.
    std::vector<OpenEntry> _openList;
    std::vector<Cell> _cellPath;
};

} // namespace nuvo
