/*
 * Checks the path finder against a second, deliberately simple implementation of the same rules.
 * Random grids and queries go to both, and the results must match point for point, so the
 * reference has to copy the order in which cells are scanned and ties are broken as well as the
 * costs. Smaller tests then pin down examples that can be followed by hand, the limit on expanded
 * cells, and points far outside the grid.
 */
#include "scene/actions/map/AStar.h"

#include "base/Random.h"
#include "scene/actions/map/SceneMapInfo.h"
#include "support/LogCapture.h"
#include "support/PackageBuilder.h"

#include <gmock/gmock.h>

#include <map>

namespace nuvo {

namespace {

using testing::ElementsAre;
using testing::Optional;

/// The same rules as `AStar`, written the plain and slow way.
class Reference {
public:
    // Keeps a reference to the grid, which must outlive this object.
    explicit Reference(const WalkGrid& grid)
        : _grid(grid)
    {
    }

    // Replaces a blocked goal, searches, walks back over the parents and then drops the cells that
    // a straight line can skip. The path begins with the exact start point, while the later points
    // are cell centres.
    std::optional<Path> findPath(Point start, Point goal, int maxCount)
    {
        const std::optional<Cell> end = blocked(cellOf(goal)) ? substitute(cellOf(goal)) : cellOf(goal);
        if (!end || !search(cellOf(start), *end, maxCount))
            return std::nullopt;

        std::vector<Cell> cells{*end};
        // Ends at the start cell, whose own parent is therefore never read.
        while (cells.front() != cellOf(start))
            cells.insert(cells.begin(), _records[cells.front()].parent);
        std::vector<Cell> corners{cells.front()};
        for (std::size_t i = 1; i + 1 < cells.size(); ++i) {
            // A cell becomes a corner when the straight line from the last corner to the cell
            // after it would touch a blocked one.
            if (std::ranges::any_of(line(corners.back(), cells[i + 1]), [this](Cell cell) { return blocked(cell); }))
                corners.push_back(cells[i]);
        }
        // If start and goal share a cell, there is nothing to add and the path is the start point
        // alone.
        if (cells.back() != corners.back())
            corners.push_back(cells.back());

        Path path{start};
        for (std::size_t i = 1; i < corners.size(); ++i)
            path.push_back(centreOf(corners[i]));
        return path;
    }

    // Returns the target unchanged if its cell is walkable or is the hero's own. Otherwise it
    // searches growing rings around the target, only on the sides that face the hero, and gives up
    // after lastRing.
    std::optional<Point> joystickStep(Point target, Point hero, int lastRing) const
    {
        const auto [tc, tr] = cellOf(target);
        const auto [hc, hr] = cellOf(hero);
        if (!blocked({tc, tr}) || cellOf(target) == cellOf(hero))
            return target;
        for (int i = 1; i <= lastRing; ++i) {
            const int left = tc - i, right = tc + i, top = tr - i, bottom = tr + i;
            std::vector<Cell> scan;
            if (tc != hc) {
                // The column on the hero's side comes first: for a target left of the hero that is
                // the right one.
                addColumns(scan, {tc < hc ? right : left}, top, bottom);
                if (tr == hr)
                    addRows(scan, {top, bottom}, tc < hc ? tc : left, tc < hc ? right : tc);
                else
                    addRows(scan, {tr > hr ? top : bottom}, left, right);
            } else {
                // The columns are equal here, so the rows must differ, since equal cells returned
                // above. The row facing the hero is scanned before the two sides.
                addRows(scan, {tr > hr ? top : bottom}, left, right);
                addColumns(scan, {left, right}, tr > hr ? top : tr, tr > hr ? tr : bottom);
            }
            if (const auto cell = firstWalkable(scan))
                return centreOf(*cell);
        }
        return std::nullopt;
    }

private:
    /// Column and row.
    using Cell = std::pair<int, int>;

    struct Record {
        Cell parent;
        int g = 0;
        int h = 0;
        bool closed = false;
    };

    // Rounds down, so that -1 falls into cell -1 and not into cell 0. Cells are 40 wide: 170 lies
    // in cell 4, whose centre is 180.
    static Cell cellOf(Point point) { return {floorToInt(point.x / 40), floorToInt(point.y / 40)}; }
    static Point centreOf(Cell cell) { return {cell.first * 40.0 + 20, cell.second * 40.0 + 20}; }
    bool blocked(Cell cell) const { return _grid.at(cell.first, cell.second) == MapBlockType::empty; }
    int f(std::size_t position) { return _records[_heap[position]].g + _records[_heap[position]].h; }

    // The strict comparison leaves a cell below a parent of equal cost. That order decides between
    // paths of equal cost, so it must not change.
    void moveUp(std::size_t p)
    {
        for (; p > 1 && f(p) < f(p / 2); p /= 2)
            std::swap(_heap[p], _heap[p / 2]);
    }

    // Needs at least one real entry. The last cell takes the root's place and sinks, changing with
    // the cheaper child; on a tie between the children the left one wins, as it is looked at
    // first.
    Cell takeRoot()
    {
        const Cell root = std::exchange(_heap[1], _heap.back());
        _heap.pop_back();
        for (std::size_t q = 1;;) {
            std::size_t picked = q;
            for (const std::size_t child : {2 * q, 2 * q + 1}) {
                if (child < _heap.size() && f(picked) > f(child))
                    picked = child;
            }
            if (picked == q)
                return root;
            // Swaps places q and picked and moves q on to picked in the same step.
            std::swap(_heap[std::exchange(q, picked)], _heap[picked]);
        }
    }

    bool search(Cell start, Cell goal, int maxCount)
    {
        _records = {{start, {}}};
        _heap = {{}, start};
        // Taking the goal off the heap counts as an expansion too, so a path is found only if the
        // goal is among the first maxCount cells taken.
        for (int count = 1; _heap.size() > 1 && count <= maxCount; ++count) {
            const Cell current = takeRoot();
            if (current == goal)
                return true;
            // Must come before the neighbours are visited: the loops below include the cell
            // itself, and visit() turns it away only because it is closed.
            _records[current].closed = true;
            const auto [x, y] = current;
            for (int row = y - 1; row <= y + 1; ++row) {
                for (int column = x - 1; column <= x + 1; ++column) {
                    // A diagonal step is allowed only if both cells beside it are walkable.
                    const bool cutsCorner = row != y && column != x && (blocked({x, row}) || blocked({column, y}));
                    if (!cutsCorner && !blocked({column, row}))
                        visit({column, row}, current, goal);
                }
            }
        }
        return false;
    }

    void visit(Cell cell, Cell from, Cell goal)
    {
        // A diagonal step costs 10 like a straight one, although the estimate counts it as two
        // cells, 20. The order of expansion depends on both figures.
        const Record offer{from, _records[from].g + 10,
                           10 * (std::abs(cell.first - goal.first) + std::abs(cell.second - goal.second))};
        if (!_records.contains(cell))
            _heap.push_back(cell);
        else if (_records[cell].closed || offer.g >= _records[cell].g)
            return;
        // The record has to be written before moveUp(), which compares costs through it.
        _records[cell] = offer;
        // Skips place 0, whose filler equals the real cell (0, 0) and would otherwise be found in
        // its stead.
        moveUp(std::find(_heap.begin() + 1, _heap.end(), cell) - _heap.begin());
    }

    // Collects the cells that the line between two cell centres touches, working from the left
    // end. It walks the longer axis with m and counts the rows or columns crossed on the shorter
    // one with n. From (0, 0) to (3, 1) it gives (0, 0), (1, 0), (1, 1), (2, 1) and (3, 1).
    static std::vector<Cell> line(Cell a, Cell b)
    {
        const auto [origin, other] = a.first < b.first ? std::pair(a, b) : std::pair(b, a);
        const int w = other.first - origin.first;
        const int h = std::abs(other.second - origin.second);
        const int rowSign = other.second < origin.second ? -1 : 1;
        std::vector<Cell> cells{origin};
        const auto take = [&](int m, int n) {
            const auto [x, y] = cells.front();
            cells.push_back(w >= h ? Cell{x + m, y + rowSign * n} : Cell{x + n, y + rowSign * m});
        };
        const auto [rise, length] = std::pair(std::min(w, h), std::max(w, h));
        for (int m = 1, n = 0; m <= length; ++m) {
            // An exact diagonal passes through cell corners, so the two cells beside each step are
            // taken as well.
            if (w == h) {
                take(m, m);
                take(m - 1, m);
                take(m, m - 1);
                continue;
            }
            // Tells whether the line is inside band n at a cell border. Everything is multiplied
            // by twice the length to stay in whole numbers, and a line that only meets the band's
            // edge is outside.
            const auto inBand = [n, length = length](int twice) {
                return (2 * n - 1) * length < twice && twice < (2 * n + 1) * length;
            };
            const bool low = inBand((2 * m - 1) * rise);
            const bool high = inBand((2 * m + 1) * rise);
            if (low || high)
                take(m, n);
            // The line enters this step in band n but does not leave in it, so it crosses into the
            // next band and touches that cell too.
            if (low && !high)
                take(m, ++n);
        }
        return cells;
    }

    // Draws cells beyond the grid to its edge, so a scan may hold the same cell more than once.
    // The grid needs at least one column and one row, or the bounds of std::clamp would be
    // reversed.
    Cell clamped(int column, int row) const
    {
        return {std::clamp(column, 0, _grid.columns - 1), std::clamp(row, 0, _grid.rows - 1)};
    }

    void addRows(std::vector<Cell>& scan, const std::vector<int>& rows, int left, int right) const
    {
        // Goes column by column, so with two rows the scan alternates between them. The first
        // walkable cell wins, which makes this order part of the result.
        for (int column = left; column <= right; ++column) {
            for (const int row : rows)
                scan.push_back(clamped(column, row));
        }
    }

    void addColumns(std::vector<Cell>& scan, const std::vector<int>& columns, int top, int bottom) const
    {
        for (int row = top; row <= bottom; ++row) {
            for (const int column : columns)
                scan.push_back(clamped(column, row));
        }
    }

    std::optional<Cell> firstWalkable(const std::vector<Cell>& scan) const
    {
        const auto found = std::ranges::find_if(scan, [this](Cell cell) { return !blocked(cell); });
        return found != scan.end() ? std::optional(*found) : std::nullopt;
    }

    std::optional<Cell> substitute(Cell goal) const
    {
        const auto [x, y] = goal;
        // A ring of this radius has passed every cell of the grid, wherever the goal lies, so an
        // empty result means that no cell is walkable.
        for (int i = 1; i <= std::abs(x) + std::abs(y) + _grid.columns + _grid.rows; ++i) {
            std::vector<Cell> scan;
            addRows(scan, {y - i}, x - i, x + i);
            addRows(scan, {y + i}, x - i, x + i);
            addColumns(scan, {x - i}, y - i, y + i);
            addColumns(scan, {x + i}, y - i, y + i);
            if (const auto cell = firstWalkable(scan))
                return cell;
        }
        return std::nullopt;
    }

    const WalkGrid& _grid;
    std::map<Cell, Record> _records;
    /// From place 1.
    std::vector<Cell> _heap;
};

AStar over(const MapSketch& sketch)
{
    ByteArray file(mapFile(1, sketch));
    SceneMapInfo map;
    map.initData(file);
    AStar astar;
    astar.setSource(map.gridSource);
    return astar;
}

TEST(PathFinderTest, AgreesPointForPointWithThePlainReference)
{
    LogCapture log;
    // The fixed seed makes a failing round repeatable.
    SeededRandom random(7);
    AStar astar;
    int bentPaths = 0;
    for (int round = 0; round < 150; ++round) {
        WalkGrid grid{random.upTo(36), random.upTo(36)};
        // One round in ten is almost fully blocked, which forces substitute goals and failed
        // searches.
        const double density = round % 10 == 0 ? 0.95 : random.between(0, 0.4);
        for (int cell = 0; cell < grid.columns * grid.rows; ++cell)
            grid.cells.push_back(random.real() < density ? MapBlockType::empty : MapBlockType::full);
        astar.setSource(grid);
        Reference reference(grid);

        const auto somewhere = [&](double beyond) {
            // Values in braces are evaluated from left to right, so x is drawn before y with any
            // compiler.
            return Point{random.between(-beyond, grid.columns * 40 + beyond),
                         random.between(-beyond, grid.rows * 40 + beyond)};
        };
        for (int query = 0; query < 20; ++query) {
            SCOPED_TRACE(concat("round ", round, ", query ", query));
            const Point start = somewhere(50);
            const Point goal = somewhere(query % 4 == 0 ? 600 : 0);
            // Every fifth query gets a small budget, so that giving up is compared too.
            const int maxCount = query % 5 == 0 ? random.upTo(40) : AStar::MAX_EXPANSIONS;
            const std::optional<Path> path = astar.findPath(start, goal, 0, maxCount);
            ASSERT_EQ(path, reference.findPath(start, goal, maxCount));
            bentPaths += path && path->size() > 2;

            const Point step = start + Point{random.between(-60, 60), random.between(-60, 60)};
            ASSERT_EQ(astar.getAroundIndex2(step, start, 1, 3), reference.joystickStep(step, start, 3));
        }
    }
    // Guards against a comparison that would pass merely because nearly every path was straight or
    // missing.
    EXPECT_GT(bentPaths, 500);
    EXPECT_GT(log.count("#0"), 0);
}

TEST(PathFinderTest, WorkedExamples)
{
    AStar open = over(openGround(5, 5));
    EXPECT_THAT(open.findPath({20, 20}, {170, 199}), Optional(ElementsAre(Point{20, 20}, Point{180, 180})));
    EXPECT_THAT(open.findPath({3, 4}, {39, 39}), Optional(ElementsAre(Point{3, 4})));
    // The goal is 40 away, within the 50 given, so the figure stays where it is.
    EXPECT_THAT(open.findPath({20, 20}, {60, 20}, 50), Optional(ElementsAre(Point{20, 20})));

    EXPECT_THAT(over({".....", ".###.", "...#.", "...#.", "....."}).findPath({100, 100}, {180, 100}),
                Optional(ElementsAre(Point{100, 100}, Point{100, 180}, Point{180, 180}, Point{180, 100})));
    // The goal cell (1, 1) is blocked. Its first ring is scanned from the top left, where (0, 0)
    // is walkable, so the path ends at 20, 20.
    EXPECT_THAT(over({"....", ".##.", "...."}).findPath({20, 100}, {70, 50}),
                Optional(ElementsAre(Point{20, 100}, Point{20, 20})));
    // The only way would be a diagonal between two blocked cells.
    EXPECT_EQ(over({".#", "#."}).findPath({20, 20}, {60, 60}), std::nullopt);
}

TEST(PathFinderTest, ExpandsEightThousandCellsAndNoMore)
{
    // Longer than a map may be: a file of it would be refused.
    AStar corridor;
    corridor.setSource({8001, 1, std::vector(8001, MapBlockType::full)});
    // Column 7999 is the 8000th cell taken from the heap and column 8000 would be the 8001st.
    EXPECT_TRUE(corridor.findPath({20, 20}, {7999 * 40, 20}));
    EXPECT_FALSE(corridor.findPath({20, 20}, {8000 * 40, 20}));
}

TEST(PathFinderTest, CopesWithoutAGridAndWithPointsFarOutside)
{
    EXPECT_EQ(AStar().findPath({20, 20}, {60, 60}), std::nullopt);
    EXPECT_TRUE(AStar().isScenePosEmpty({20, 20}));
    EXPECT_EQ(over({"##", "##"}).findPath({20, 20}, {1e300, -1e9}), std::nullopt);

    AStar astar = over({"..#", "..#"});
    // Column 2 is blocked, so the far goal falls back to column 1, whose centre is 60.
    EXPECT_THAT(astar.findPath({20, 20}, {1e300, 20}), Optional(ElementsAre(Point{20, 20}, Point{60, 20})));
    EXPECT_EQ(astar.findPath({-1e300, 1e300}, {20, 20}), std::nullopt);
}

} // namespace

} // namespace nuvo
