// The eight neighbours of a map cell, the orders in which the rules visit them and the bounds each walk keeps.
//
// The map is a staggered grid: odd columns lie half a tile lower than even columns. Directions are numbered
// 0 north, 1 north east, 2 east, 3 south east, 4 south, 5 south west, 6 west, 7 north west. The diagonal
// directions (1, 3, 5, 7) share a side with the cell; north, east, south and west touch it at a corner only,
// and east and west lie two columns away in the same row.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <type_traits>

#include "model/map_position.h"
#include "support/stored_containers.h"

namespace qvk {

struct NeighbourOffset {
    int dx;
    int dy;
};

// The offsets of the eight neighbours of a cell in an even and in an odd column, by direction.
inline constexpr NeighbourOffset even_column_offsets[8] = {{0, -1}, {1, -1}, {2, 0},  {1, 0},
                                                           {0, 1},  {-1, 0}, {-2, 0}, {-1, -1}};
inline constexpr NeighbourOffset odd_column_offsets[8] = {{0, -1}, {1, 0},  {2, 0},  {1, 1},
                                                          {0, 1},  {-1, 1}, {-2, 0}, {-1, 0}};

// The offset of the neighbour in `direction` of a cell in column x.
constexpr NeighbourOffset neighbour_offset(int x, int direction)
{
    return (x % 2 == 0) ? even_column_offsets[direction] : odd_column_offsets[direction];
}

constexpr int opposite_direction(int direction) { return (direction + 4) % 8; }

// The direction of the step from (x, y) to (to_x, to_y), or -1 when the two cells are not neighbours.
constexpr int direction_of_step(int x, int y, int to_x, int to_y)
{
    const int dx = to_x - x;
    // A diagonal step changes the row only upwards from an even column and downwards from an odd one.
    const int dy = to_y - y + (x % 2 == 0 ? 0 : -1);
    switch (dx) {
    case 0: return to_y - y == -1 ? 0 : to_y - y == 1 ? 4 : -1;
    case 2: return to_y == y ? 2 : -1;
    case -2: return to_y == y ? 6 : -1;
    case 1: return dy == -1 ? 1 : dy == 0 ? 3 : -1;
    case -1: return dy == -1 ? 7 : dy == 0 ? 5 : -1;
    default: return -1;
    }
}

// The order of the adjacency queries, the floods and the connection maps: the four sides first (north east,
// south east, south west, north west), then the four corners (north, east, south, west).
inline constexpr std::array<int, 8> adjacency_walk = {1, 3, 5, 7, 0, 2, 4, 6};
inline constexpr std::span<const int> side_walk{adjacency_walk.data(), 4};
inline constexpr std::span<const int> corner_walk{adjacency_walk.data() + 4, 4};
// The order of the map control floods and tallies: the four corners first, then the four sides.
inline constexpr std::array<int, 8> control_walk = {0, 2, 4, 6, 1, 3, 5, 7};

// Which neighbours a walk may visit.
enum class NeighbourBounds {
    // The playable area: columns 1 to W-2, rows 0 to H-2 in odd columns and 1 to H-2 in even columns. Each
    // step tests only the limits it can cross.
    playable,
    // Every cell of the map.
    whole_map,
    // Every cell of the map but row H-1 of an odd column (the naval connection map and the distance floods).
    // Each step tests only the limits it can cross.
    sea_area,
    // Every cell of the map, but a step north from an even column never enters row 0 (the convoy routes).
    convoy_route,
};

// Whether the neighbour (nx, ny), one step in `direction` from a cell of column x, passes the bound test.
constexpr bool neighbour_in_bounds(NeighbourBounds bounds, int x, int direction, int nx, int ny, int width, int height)
{
    const bool even = x % 2 == 0;
    switch (bounds) {
    case NeighbourBounds::whole_map: return nx >= 0 && nx < width && ny >= 0 && ny < height;
    case NeighbourBounds::convoy_route:
        if (direction == 0 && even && ny == 0) return false;
        return nx >= 0 && nx < width && ny >= 0 && ny < height;
    case NeighbourBounds::playable:
        switch (direction) {
        case 1: return nx < width - 1 && (even ? ny >= 0 : ny > 0);
        case 3: return nx < width - 1 && (even || ny < height - 1);
        case 5: return nx > 0 && (even || ny < height - 1);
        case 7: return nx > 0 && (even ? ny >= 0 : ny > 0);
        case 0: return even ? ny > 0 : ny >= 0;
        case 2: return nx < width - 1;
        case 4: return ny < height - 1;
        default: return nx > 0;
        }
    case NeighbourBounds::sea_area:
        switch (direction) {
        case 1: return nx <= width - 1 && (!even || ny >= 0);
        case 3: return nx <= width - 1 && (even ? ny != height - 1 : ny <= height - 1);
        case 5: return nx >= 0 && (even ? ny != height - 1 : ny <= height - 1);
        case 7: return nx >= 0 && (!even || ny >= 0);
        case 0: return ny >= 0;
        case 2: return nx <= width - 1;
        case 4: return even ? ny <= height - 1 : ny < height - 1;
        default: return nx >= 0;
        }
    }
    return false;
}

// Calls visit(nx, ny, direction) for each neighbour of (x, y) that passes the bound test, in the given order.
// A visitor that returns bool stops the walk by returning false.
template <class Visit>
void walk_neighbours(int x, int y, int width, int height, NeighbourBounds bounds, std::span<const int> order,
                     Visit&& visit)
{
    const NeighbourOffset* offsets = x % 2 == 0 ? even_column_offsets : odd_column_offsets;
    // Three columns and two rows away from the map's edges every neighbour passes every bound test.
    const bool inside = x >= 3 && x < width - 3 && y >= 2 && y < height - 2;
    for (int direction : order) {
        const int nx = x + offsets[direction].dx;
        const int ny = y + offsets[direction].dy;
        if (!inside && !neighbour_in_bounds(bounds, x, direction, nx, ny, width, height)) continue;
        if constexpr (std::is_same_v<decltype(visit(nx, ny, direction)), bool>) {
            if (!visit(nx, ny, direction)) return;
        } else {
            visit(nx, ny, direction);
        }
    }
}

// Whether (x, y) lies in the playable area of a map of that size.
constexpr bool in_playable_area(int x, int y, int width, int height)
{
    return x > 0 && x < width - 1 && y < height - 1 && (x % 2 == 0 ? y > 0 : y >= 0);
}

// The neighbours that counted for a query, in walk order; the answers are new positions the caller keeps.
class NeighbourHits {
public:
    void add(int x, int y) { cells_[count_++] = {x, y}; }
    int count() const { return count_; }
    bool any() const { return count_ > 0; }

    // The i-th counting neighbour (from 0), as a value.
    MapPosition position(int i) const { return MapPosition(cells_[size_t(i)].x, cells_[size_t(i)].y); }
    std::shared_ptr<MapPosition> first() const { return any() ? make(cells_[0]) : nullptr; }
    std::shared_ptr<MapPosition> last() const { return any() ? make(cells_[count_ - 1]) : nullptr; }
    LinkedList<std::shared_ptr<MapPosition>> list() const
    {
        LinkedList<std::shared_ptr<MapPosition>> list;
        for (int i = 0; i < count_; ++i) list.extend(make(cells_[i]));
        return list;
    }

private:
    struct Cell {
        int x;
        int y;
    };
    static std::shared_ptr<MapPosition> make(Cell cell) { return std::make_shared<MapPosition>(cell.x, cell.y); }

    std::array<Cell, 8> cells_{};
    int count_ = 0;
};

// Every neighbour of (x, y) within the bounds, in the given order, for which counts(position) holds.
template <class Counts>
NeighbourHits counting_neighbours(int x, int y, int width, int height, NeighbourBounds bounds,
                                  std::span<const int> order, Counts&& counts)
{
    NeighbourHits hits;
    walk_neighbours(x, y, width, height, bounds, order, [&](int nx, int ny, int) {
        if (counts(MapPosition(nx, ny))) hits.add(nx, ny);
    });
    return hits;
}

} // namespace qvk
