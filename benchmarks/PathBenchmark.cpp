// Times the path finder against Boost.Graph's astar_search, with the same steps, costs, estimate, limit and queries.
// Our side also straightens its path; Boost's only searches. `path_speedup` is the lowest ratio of all the grids.
#include "base/Random.h"
#include "data/records/GlobalData.h"
#include "scene/actions/map/AStar.h"

#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>

#include <chrono>
#include <cstdio>

namespace nuvo {
namespace {

using Cell = AStar::Cell;

constexpr int QUERIES = 200;
constexpr int ROUNDS = 7;

struct Query {
    Cell start;
    Cell goal;
};

WalkGrid filledGrid(int side, MapBlockType value)
{
    return {side, side, std::vector(static_cast<std::size_t>(side) * side, value)};
}

// Cells are stored row by row. The area is cut off at the right and bottom edges only, so the
// corner itself must not be negative.
void fill(WalkGrid& grid, Cell corner, int width, int height, MapBlockType value)
{
    for (int row = corner.row; row < std::min(corner.row + height, grid.rows); ++row) {
        for (int column = corner.column; column < std::min(corner.column + width, grid.columns); ++column)
            grid.cells[row * grid.columns + column] = value;
    }
}

/// Square rooms with a door in each wall.
WalkGrid rooms(int side, Random& random)
{
    // Here empty cells are walls and full ones can be walked on. Each block of 16 has its walls in
    // its first row and column, which leaves a room of 15 by 15. Door offsets run from 1 to 14, so
    // a door two cells wide covers at most cells 14 and 15 and never the corner where walls meet.
    constexpr int PITCH = 16;
    constexpr int DOOR = 2;
    WalkGrid grid = filledGrid(side, MapBlockType::empty);
    for (int top = 0; top < side; top += PITCH) {
        for (int left = 0; left < side; left += PITCH) {
            fill(grid, {left + 1, top + 1}, PITCH - 1, PITCH - 1, MapBlockType::full);
            fill(grid, {left + random.upTo(PITCH - DOOR), top}, DOOR, 1, MapBlockType::full);
            fill(grid, {left, top + random.upTo(PITCH - DOOR)}, 1, DOOR, MapBlockType::full);
        }
    }
    return grid;
}

/// Corridors three cells wide, dug depth first.
WalkGrid maze(int side, Random& random)
{
    constexpr int WIDTH = 3;
    constexpr int PITCH = WIDTH + 1;
    WalkGrid grid = filledGrid(side, MapBlockType::empty);
    // The trail is a stack: its top is the cell being dug from, and a cell with no undug neighbour
    // is popped to go back to an earlier fork. Digging ends once the trail has unwound past the
    // start, when every cell that can be reached in steps of four has been dug.
    for (std::vector<Cell> trail{{0, 0}}; !trail.empty();) {
        const Cell here = trail.back();
        std::vector<Cell> undug;
        for (const Cell step : {Cell{PITCH, 0}, {-PITCH, 0}, {0, PITCH}, {0, -PITCH}}) {
            const Cell next{here.column + step.column, here.row + step.row};
            // The bounds are checked first, so the grid is asked only about cells inside it.
            const bool inside = std::min(next.column, next.row) >= 0 && std::max(next.column, next.row) < side;
            if (inside && grid.at(next.column, next.row) == MapBlockType::empty)
                undug.push_back(next);
        }
        if (undug.empty()) {
            trail.pop_back();
            continue;
        }
        const Cell next = undug[random.upTo(static_cast<int>(undug.size())) - 1];
        // Digs both ends and the wall between them in one go. From column 4 to column 0 in the
        // same row, the corner is column 0, the width 4 + 3 = 7 and the height 3.
        fill(grid, {std::min(here.column, next.column), std::min(here.row, next.row)},
             std::abs(next.column - here.column) + WIDTH, std::abs(next.row - here.row) + WIDTH, MapBlockType::full);
        trail.push_back(next);
    }
    return grid;
}

// Blocks about a quarter of the cells at random, so some walkable cells may be cut off from the
// rest.
WalkGrid scattered(int side, Random& random)
{
    constexpr double DENSITY = 0.25;
    WalkGrid grid = filledGrid(side, MapBlockType::full);
    for (MapBlockType& cell : grid.cells) {
        if (random.real() < DENSITY)
            cell = MapBlockType::empty;
    }
    return grid;
}

/// Boost at its best: the compact graph and all the maps that it takes are made once, outside the timing.
class BoostFinder {
public:
    explicit BoostFinder(const WalkGrid& grid)
        : _columns(grid.columns)
        , _graph(buildGraph(grid))
        , _parents(grid.cells.size())
        , _distances(grid.cells.size())
        , _ranks(grid.cells.size())
        , _colors(grid.cells.size())
    {
    }

    // Answers whether the goal was reached. The visitor ends the search by throwing Stop, at the
    // goal or at the limit; a plain return from Boost means that everything reachable was searched
    // without meeting the goal.
    bool find(const Query& query)
    {
        const auto vertexOf = [this](Cell cell) { return static_cast<Vertex>(cell.row * _columns + cell.column); };
        // Counts columns plus rows, though a diagonal step costs 10 like a straight one. Three
        // columns and four rows away gives 70, while four steps could do it for 40, so the path
        // found need not be the shortest.
        const auto estimate = [columns = _columns, goal = query.goal](Vertex vertex) {
            const int index = static_cast<int>(vertex);
            return STEP_COST * (std::abs(index % columns - goal.column) + std::abs(index / columns - goal.row));
        };
        try {
            // Boost resets these maps for every vertex at the start of a search, so they are
            // reused between queries without clearing. The visitor is made anew, which starts its
            // count at 0.
            boost::astar_search(_graph, vertexOf(query.start), estimate,
                                boost::visitor(Visitor{{}, vertexOf(query.goal)})
                                    .weight_map(boost::static_property_map<int>(STEP_COST))
                                    .predecessor_map(_parents.data())
                                    .distance_map(_distances.data())
                                    .rank_map(_ranks.data())
                                    .color_map(_colors.data()));
        } catch (const Stop& stop) {
            return stop.found;
        }
        return false;
    }

private:
    using Vertex = std::uint32_t;
    using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, boost::no_property,
                                                     boost::no_property, Vertex, Vertex>;

    static constexpr int STEP_COST = 10;

    /// Throwing is the one way to end Boost's search early.
    struct Stop {
        bool found;
    };

    struct Visitor : boost::default_astar_visitor {
        void examine_vertex(Vertex vertex, const Graph&)
        {
            // The goal is tested first, so reaching it counts as found even when the limit is one
            // vertex away. With a limit of 3, the third vertex that is not the goal ends the
            // search.
            if (vertex == goal || ++expansions >= AStar::MAX_EXPANSIONS)
                throw Stop{vertex == goal};
        }

        Vertex goal = 0;
        int expansions = 0;
    };

    static Graph buildGraph(const WalkGrid& grid)
    {
        const auto isOpen = [&grid](int column, int row) { return grid.at(column, row) != MapBlockType::empty; };
        std::vector<std::pair<Vertex, Vertex>> edges;
        // Going through the cells by rising index keeps the edges sorted by their source, which
        // edges_are_sorted promises to Boost.
        for (int index = 0; index < grid.rows * grid.columns; ++index) {
            const int x = index % grid.columns;
            const int y = index / grid.columns;
            for (int row = y - 1; row <= y + 1; ++row) {
                for (int column = x - 1; column <= x + 1; ++column) {
                    // A diagonal step also needs both cells beside it open, so no path cuts a
                    // corner: from column 2, row 2 to column 3, row 3, the cells at (2, 3) and (3,
                    // 2) must be open. Neighbours beyond the edge are asked about too, so this
                    // relies on grid.at to call them empty.
                    if ((row != y || column != x) && isOpen(x, y) && isOpen(column, row) && isOpen(x, row)
                        && isOpen(column, y))
                        edges.emplace_back(index, row * grid.columns + column);
                }
            }
        }
        return {boost::edges_are_sorted, edges.begin(), edges.end(), static_cast<Vertex>(grid.cells.size())};
    }

    int _columns;
    Graph _graph;
    std::vector<Vertex> _parents;
    std::vector<int> _distances;
    std::vector<int> _ranks;
    std::vector<boost::default_color_type> _colors;
};

// Draws cells until one is walkable, so a grid without any would never let it return. Start and
// goal may coincide or have no path between them.
std::vector<Query> drawQueries(const WalkGrid& grid, Random& random)
{
    const auto walkableCell = [&] {
        for (;;) {
            const Cell cell{random.upTo(grid.columns) - 1, random.upTo(grid.rows) - 1};
            if (grid.at(cell.column, cell.row) != MapBlockType::empty)
                return cell;
        }
    };
    std::vector<Query> queries(QUERIES);
    for (Query& query : queries)
        query = {walkableCell(), walkableCell()};
    return queries;
}

struct Timing {
    /// Runs all queries once, and keeps the best round: noise only ever adds time.
    template <class Find>
    void addRound(const std::vector<Query>& queries, Find find)
    {
        const auto begin = std::chrono::steady_clock::now();
        found = static_cast<int>(std::ranges::count_if(queries, find));
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - begin;
        microseconds = std::min(microseconds, took.count() / QUERIES);
    }

    // Infinite, so that the first round always replaces it.
    double microseconds = std::numeric_limits<double>::infinity();
    int found = 0;
};

// Both finders answer the same queries in alternate rounds, so a slow spell of the machine is
// likelier to touch both. A result above 1 means that ours is faster: 200 against 50 microseconds
// gives 4.
double measureSpeedup(const char* kind, const WalkGrid& grid, Random& random)
{
    const std::vector<Query> queries = drawQueries(grid, random);
    AStar astar;
    astar.setSource(grid);
    BoostFinder yardstick(grid);

    // findPath takes points of the map and not cells, so column 2, row 3 becomes (2.5, 3.5) times
    // GRID_SIZE.
    const auto centreOf = [](Cell cell) { return Point{cell.column + 0.5, cell.row + 0.5} * GRID_SIZE; };
    Timing ours;
    Timing theirs;
    for (int round = 0; round < ROUNDS; ++round) {
        ours.addRound(queries, [&](const Query& query) {
            return astar.findPath(centreOf(query.start), centreOf(query.goal)).has_value();
        });
        theirs.addRound(queries, [&](const Query& query) { return yardstick.find(query); });
    }

    const double speedup = theirs.microseconds / ours.microseconds;
    std::printf("%-10s %4d %9.1f %9.1f %8.2f %7d %7d\n", kind, grid.columns, ours.microseconds, theirs.microseconds,
                speedup, ours.found, theirs.found);
    return speedup;
}

} // namespace
} // namespace nuvo

int main()
{
    using namespace nuvo;
    std::printf("Path finder: microseconds a search, and paths found of %d\n", QUERIES);
    std::printf("%-10s %4s %9s %9s %8s %7s %7s\n", "grid", "side", "nuvo", "Boost", "speedup", "nuvo", "Boost");

    // One generator with a fixed seed makes every grid and query in turn. Runs are therefore
    // alike, but adding or moving a grid changes all those after it.
    SeededRandom random(1);
    double lowest = std::numeric_limits<double>::infinity();
    for (const auto& [kind, make] : {std::pair{"rooms", &rooms}, {"maze", &maze}, {"scattered", &scattered}}) {
        for (const int side : {100, 160, 256})
            lowest = std::min(lowest, measureSpeedup(kind, make(side, random), random));
    }
    std::printf("path_speedup %.2f\n", lowest);
}
