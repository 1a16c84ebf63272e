// The land and naval connection maps and the distances inside one area.
#include <algorithm>
#include <array>

#include "rules/engine/area_numbering.h"
#include "rules/engine/connected_areas.h"
#include "rules/engine/country_answers.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/tile_facts.h"
#include "rules/paths/path_and_range_calculations.h"
#include "support/constants.h"
#include "support/failure.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

} // namespace

void PathAndRangeCalculations::calculate_land_connection_map(bool allow_neutral_tiles)
{
    guarded_engine("calculate_land_connection_map", [&] {
        const KeptTileFacts& kept = static_tile_facts();
        if (kept.tiles_complete) {
            const TileFact* facts = kept.crossings.data();
            const auto& tiles = campaign->tile_map.cells();
            area_work.start(map_width, map_height);
            // Land and coasts; only they are asked whether they are under neutral control.
            open_frame_cells(area_work, AreaFrame::land, [&](int32_t x, int32_t y, int32_t c) {
                const uint8_t kind = facts[c].kind;
                if (kind != TileKind::land && kind != TileKind::land_and_water) return false;
                if (allow_neutral_tiles) return true;
                const Tile* tile = tiles[size_t(y) * size_t(map_width) + size_t(x)].get();
                return (tile ? *tile : tile_at(x, y)).control_id != CountryIdConstants::neutral;
            });
            number_land_areas(land_connection_map, area_work, facts);
            return;
        }
        clear_map(land_connection_map, map_width, map_height);
        number_connected_areas(
            land_connection_map, area_flood_work, NeighbourBounds::playable,
            [&](int x, int y) {
                if (!in_playable_area(x, y, map_width, map_height) || land_connection_map.item(x, y) != 0) return false;
                const Tile* tile = campaign->tile_map.item(x, y).get();
                return tile && tile->type_id == TileKind::land &&
                       (allow_neutral_tiles || tile->control_id != CountryIdConstants::neutral);
            },
            [&](const MapPosition& p, const MapPosition& q, const Map<int32_t>& visited) {
                return queueable_land_connection_tile(p, q, visited, allow_neutral_tiles);
            });
    });
}

void PathAndRangeCalculations::calculate_naval_connection_map(bool avoid_enemy_coast)
{
    guarded_engine("calculate_naval_connection_map", [&] {
        // The map on the kept facts, reading of the tiles only what the cell's kind asks: false when a country
        // it needs is missing (the step tests then number the map, and report it).
        auto numbered_on_kept_facts = [&] {
            const KeptTileFacts& kept = static_tile_facts();
            if (!kept.tiles_complete) return false;
            const TileFact* facts = kept.crossings.data();
            const auto& tiles = campaign->tile_map.cells();
            const auto& resources = campaign->resource_map.cells();
            const bool resources_known = resources.size() == tiles.size();
            const int32_t enemy =
                campaign->axis_turn ? PoliticalAlignmentConstants::allied : PoliticalAlignmentConstants::axis;
            const CountryAnswers enemies(campaign->country_array,
                                         [enemy](const Country& country) { return country.alignment == enemy; });
            auto tile_of = [&](int32_t x, int32_t y) -> const Tile& {
                const Tile* tile = tiles[size_t(y) * size_t(map_width) + size_t(x)].get();
                return tile ? *tile : tile_at(x, y);
            };
            bool country_missing = false;
            auto enemy_control = [&](const Tile& tile) {
                const uint8_t answer = enemies.answer(tile.control_id);
                if (answer == enemies.missing) country_missing = true;
                return answer == enemies.asked_for;
            };
            const int32_t last_row = map_height - 1;
            area_work.start(map_width, map_height);
            // Open water, or a coast not under neutral control; with avoid_enemy_coast never an enemy's resource
            // or coast; never row H-1 of an odd column.
            open_frame_cells(area_work, AreaFrame::whole_map, [&](int32_t x, int32_t y, int32_t c) {
                if (x % 2 == 1 && y == last_row) return false;
                const uint8_t kind = facts[c].kind;
                if (kind == TileKind::water) {
                    if (!avoid_enemy_coast) return true;
                    const bool resource = resources_known && resources[size_t(y) * size_t(map_width) + size_t(x)];
                    return !(resource && enemy_control(tile_of(x, y)));
                }
                if (kind != TileKind::land_and_water) return false;
                const Tile& tile = tile_of(x, y);
                if (tile.control_id == CountryIdConstants::neutral) return false;
                return !(avoid_enemy_coast && enemy_control(tile));
            });
            if (country_missing) return false;
            number_open_areas(
                naval_connection_map, area_work,
                [&](int32_t x, int32_t y, int32_t c) {
                    return !(x % 2 == 1 && y == last_row) && facts[c].kind == TileKind::water &&
                           tile_of(x, y).country_id == CountryIdConstants::sea;
                },
                [&](int32_t p, int32_t q, int direction) {
                    // From water, only where the tile entered lets a ship in from that side.
                    return facts[p].kind != TileKind::water || ((facts[q].sea_entries >> direction) & 1) != 0;
                });
            return true;
        };
        if (numbered_on_kept_facts()) return;
        clear_map(naval_connection_map, map_width, map_height);
        number_connected_areas(
            naval_connection_map, area_flood_work, NeighbourBounds::sea_area,
            [&](int x, int y) {
                if (x % 2 == 1 && y == map_height - 1) return false;
                if (naval_connection_map.item(x, y) != 0) return false;
                const Tile* tile = campaign->tile_map.item(x, y).get();
                return tile && tile->type_id == TileKind::water && tile->country_id == CountryIdConstants::sea;
            },
            [&](const MapPosition& p, const MapPosition& q, const Map<int32_t>& visited) {
                return queueable_naval_connection_tile(p, q, visited, avoid_enemy_coast);
            });
    });
}

bool PathAndRangeCalculations::queueable_naval_connection_tile(const MapPosition& origin, const MapPosition& neighbour,
                                                               const Map<int32_t>& visited_map,
                                                               bool avoid_enemy_coast) const
{
    return guarded_engine("queueable_naval_connection_tile", [&] {
        const Tile& to = tile_at(neighbour);
        // Open water, or a coast not under neutral control.
        if (to.type_id != TileKind::water &&
            !(to.type_id == TileKind::land_and_water && to.control_id != CountryIdConstants::neutral))
            return false;
        if (visited_map.item(neighbour.x, neighbour.y) != 0) return false;
        if (avoid_enemy_coast) {
            if (has_resource(neighbour) && enemy_tile(to)) return false;
            if (to.type_id == TileKind::land_and_water && enemy_tile(to)) return false;
        }
        if (tile_at(origin).type_id == TileKind::water)
            return valid_adjacent_tile(origin, neighbour, TileKind::water, TileKind::water);
        return true;
    });
}

// The flood of the two distances: first in, first out from the start, inside the start's area of `areas`,
// until the target is taken. fill(x, y, cell number, cell) works out the facts of a cell when the flood first
// may enter it, and the least a step onto it may cost; step(from, to, direction, distance) gives the cost of
// the step from a cell taken at that distance onto its neighbour, or `never` when the flood may not take the
// neighbour in. The distance of each cell is the one it had when queued last. The result is the distance of
// the cell taken last.
//
// The steps keep to the map but for the last row of the odd columns, which only a step along that row enters
// (from a start in it): a cell met knows both, and whether it is in the area, so a step tests no bound. A
// step from a cell in the bounds is refused at once when even its least cost cannot shorten the neighbour's
// distance (the cell's bar, tile_facts.h); a cell not reached has the distance `never`, which every way
// shortens; a cell such a step may not enter has no least cost (`never`), which refuses most of those steps
// too. The refusals of a cell's eight neighbours come first, as one mask; the steps they let through follow
// in the order of the walk (a step changes only the cell it enters, so the mask stays true).
template <class Fill, class Step>
int32_t PathAndRangeCalculations::area_distance(DistanceWork& work, const Map<int32_t>& areas, const MapPosition& start,
                                                const MapPosition& target, Fill&& fill, Step&& step)
{
    using Cell = DistanceWork::Cell;
    constexpr int32_t never = DistanceWork::never;
    const int32_t area = areas.item(start.x, start.y);
    const int32_t width = map_width, height = map_height;
    if (areas.width() != width || areas.height() != height)
        throw Failure("The connection map is not of the map's size.");
    const int32_t* area_of = areas.cells().data();
    work.start(width, height);
    const CellGrid grid = work.grid;
    Cell* const cells = work.cells.data();
    int64_t* const bars = work.bars.data();
    const int64_t offset = work.offset;
    const int32_t last_row = height - 1;
    auto bar_of = [offset](const Cell& cell) { return offset + int64_t(cell.distance) - int64_t(cell.least_step); };
    // A cell of the map met first in this flood: where it lies, and its facts when every step may enter it.
    auto meet = [&](int32_t q, int32_t x, int32_t y) __attribute__((always_inline))
    {
        Cell& cell = cells[q];
        cell.distance = cell.least_step = never;
        cell.in_area =
            uint32_t(x) < uint32_t(width) && uint32_t(y) < uint32_t(height) && area_of[y * width + x] == area;
        cell.in_bounds = cell.in_area && !(y == last_row && (x & 1) != 0);
        cell.filled = cell.reached = false;
        if (cell.in_bounds) {
            fill(x, y, q, cell);
            cell.filled = true;
        }
        bars[q] = bar_of(cell);
    };
    if (work.queue.size() < size_t(width) * size_t(height)) work.queue.resize(size_t(width) * size_t(height));
    DistanceWork::Queued* queue = work.queue.data();
    size_t capacity = work.queue.size();
    size_t tail = 0;
    {
        const int32_t first_cell = grid.cell(start.x, start.y);
        Cell& first = cells[first_cell];
        first = Cell{};
        first.in_area = true;
        first.in_bounds = !(start.y == last_row && start.x % 2 == 1);
        fill(start.x, start.y, first_cell, first);
        first.filled = first.reached = true;
        first.distance = 0;
        bars[first_cell] = bar_of(first);
        queue[tail++] = {first_cell, start.x, start.y};
    }
    // The target's cell, or none off the map.
    const int32_t target_cell = uint32_t(target.x) < uint32_t(width) && uint32_t(target.y) < uint32_t(height)
                                    ? grid.cell(target.x, target.y)
                                    : -1;
    // The neighbours' bars: north and south a row up and down; east and west two cells along the row; the
    // diagonals one cell along, in the row above and the cell's own row from an even column, in the cell's own
    // row and the row below from an odd one. Their bits follow the order of adjacency_walk.
    static_assert(adjacency_walk == std::array<int, 8>{1, 3, 5, 7, 0, 2, 4, 6});
    const ptrdiff_t stride = grid.stride;
    int32_t result = 0;
    DistanceWork::Queued p{};
    for (size_t head = 0; head < tail;) {
        p = queue[head++];
        const TileFact from = cells[p.cell].fact;
        const int32_t distance = cells[p.cell].distance;
        result = distance;
        // Along the last row of the odd columns every cell of the area may be entered: the quick refusal
        // is off there (its key lies below every bar of the flood).
        const bool along_last_row = p.y == last_row && (p.x & 1) != 0;
        const int64_t key = along_last_row ? offset - DistanceWork::met_limit : offset + distance;
        const int64_t* const at = bars + p.cell;
        const int64_t* const above = at - stride;
        const int64_t* const below = at + stride;
        const bool odd = (p.cell & 1) != 0;
        const int64_t* const upper = odd ? at : above;
        const int64_t* const lower = odd ? below : at;
        uint32_t open = uint32_t(key < upper[1]) | uint32_t(key < lower[1]) << 1 | uint32_t(key < lower[-1]) << 2 |
                        uint32_t(key < upper[-1]) << 3 | uint32_t(key < above[0]) << 4 | uint32_t(key < at[2]) << 5 |
                        uint32_t(key < below[0]) << 6 | uint32_t(key < at[-2]) << 7;
        while (open != 0) {
            const int k = __builtin_ctz(open);
            open &= open - 1;
            const int direction = adjacency_walk[size_t(k)];
            const int32_t q = p.cell + grid.step[size_t(odd)][size_t(direction)];
            const NeighbourOffset step_offset = neighbour_offset(p.x, direction);
            const int32_t x = p.x + step_offset.dx, y = p.y + step_offset.dy;
            if (bars[q] > offset + DistanceWork::met_limit) [[unlikely]] {
                meet(q, x, y);
                if (key >= bars[q]) continue;
            }
            Cell& to = cells[q];
            if (!along_last_row) {
                if (!to.in_bounds) continue;
            } else {
                if (!to.in_area) continue;
                if (!to.filled) {
                    fill(x, y, q, to);
                    to.filled = true;
                    bars[q] = bar_of(to);
                }
            }
            const int32_t cost = step(from, to, direction, distance);
            if (cost == never) continue;
            to.reached = true;
            to.distance = distance + cost;
            bars[q] = bar_of(to);
            if (tail == capacity) [[unlikely]] {
                work.queue.resize(2 * capacity);
                queue = work.queue.data();
                capacity = work.queue.size();
            }
            queue[tail++] = {q, x, y};
        }
        if (p.cell == target_cell) break;
    }
    last_distance_reached_target = p.cell == target_cell;
    return result;
}

int32_t PathAndRangeCalculations::calculate_land_distance(const MapPosition& start, const MapPosition& target,
                                                          bool terrain_costs, bool allow_neutral_tiles)
{
    return guarded_engine("calculate_land_distance", [&] {
        const KeptTileFacts& kept = static_tile_facts();
        const KeptTileControl& control = kept_tile_control_facts();
        const TileFact* kept_facts = kept.crossings.data();
        const KeptTileFacts::Ground* kept_ground = kept.ground.data();
        const int32_t* controller = control.controller.data();
        const CrossingExitTable& exits = crossing_exit_table();
        const Campaign& map = *campaign;
        // The kept facts when they hold for every cell; else the layers through the checked reads, which report
        // what is missing.
        const bool kept_usable = kept.tiles_complete && control.complete && (kept.ground_complete || !terrain_costs);
        // One flood for each answer of the three questions, so that the flood tests none of them.
        auto flood = [&]<bool from_kept_facts, bool with_terrain, bool neutral_allowed>() {
            return area_distance(
                land_distance_work, land_connection_map, start, target,
                // Inlined into the meeting of a cell, which is the flood's slow branch.
                [&](int32_t x, int32_t y, int32_t q, DistanceWork::Cell & cell) __attribute__((always_inline)) {
                    if constexpr (from_kept_facts) {
                        cell.fact = kept_facts[q];
                        cell.ground = kept_ground[q];
                        if (controller[q] == CountryIdConstants::neutral) cell.fact.flags |= TileFact::neutral_control;
                    } else {
                        const Tile& tile = tile_at(x, y);
                        cell.fact = crossing_facts_of(tile, exits);
                        cell.ground = {};
                        cell.ground.cost = tile.movement_cost;
                        if constexpr (with_terrain) {
                            const Terrain* terrain = map.terrain_map.item(x, y).get();
                            const Terrain* road = map.road_map.item(x, y).get();
                            cell.ground.terrain = terrain ? terrain->movement_cost : 0;
                            cell.ground.road_exits = road ? uint8_t(road->edge_id) : 0;
                        }
                    }
                    if constexpr (!with_terrain) cell.ground.terrain = 0;
                    cell.least_step = cell.ground.cost + std::min(cell.ground.terrain, 0);
                },
                [](TileFact from, const DistanceWork::Cell& to, int direction, int32_t distance)
                    __attribute__((always_inline)) {
                        int32_t cost = to.ground.cost;
                        // Terrain costs extra unless a road on the cell leads back where the step came from.
                        if (to.ground.terrain != 0 && !((to.ground.road_exits >> opposite_direction(direction)) & 1))
                            cost += to.ground.terrain;
                        // A cell reached before is taken in again only on a strictly shorter way.
                        if (to.reached && distance + cost >= to.distance) return DistanceWork::never;
                        if (!land_step_open(from, to.fact, direction, neutral_allowed)) return DistanceWork::never;
                        return cost;
                    });
        };
        auto with_source = [&]<bool from_kept_facts>() {
            if (terrain_costs)
                return allow_neutral_tiles ? flood.template operator()<from_kept_facts, true, true>()
                                           : flood.template operator()<from_kept_facts, true, false>();
            return allow_neutral_tiles ? flood.template operator()<from_kept_facts, false, true>()
                                       : flood.template operator()<from_kept_facts, false, false>();
        };
        return kept_usable ? with_source.template operator()<true>() : with_source.template operator()<false>();
    });
}

int32_t PathAndRangeCalculations::calculate_naval_distance(const MapPosition& start, const MapPosition& target)
{
    return guarded_engine("calculate_naval_distance", [&] {
        const KeptTileFacts& kept = static_tile_facts();
        const KeptTileControl& control = kept_tile_control_facts();
        const TileFact* kept_facts = kept.crossings.data();
        const int32_t* controller = control.controller.data();
        const CrossingExitTable& exits = crossing_exit_table();
        const bool kept_usable = kept.tiles_complete && control.complete;
        return area_distance(
            naval_distance_work, naval_connection_map, start, target,
            [&, kept_usable](int32_t x, int32_t y, int32_t q, DistanceWork::Cell& cell) {
                if (kept_usable) {
                    cell.fact = kept_facts[q];
                    if (controller[q] == CountryIdConstants::neutral) cell.fact.flags |= TileFact::neutral_control;
                } else {
                    cell.fact = crossing_facts_of(tile_at(x, y), exits);
                }
                cell.least_step = 1;
            },
            [](TileFact from, const DistanceWork::Cell& to, int direction, int32_t) {
                if (to.reached || !sea_step_open(from, to.fact, direction, false)) return DistanceWork::never;
                return 1;
            });
    });
}

} // namespace qvk
