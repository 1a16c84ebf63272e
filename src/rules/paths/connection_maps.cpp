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
// too.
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
    auto bar_of = [offset](const Cell& cell) { return offset + int64_t(cell.distance) - int64_t(cell.least_step); };
    // The cell met first in this flood, the neighbour in `direction` of (x, y): where it lies, and its facts
    // when every step may enter it. Its captures are copies, so that the flood's own variables stay in
    // registers around the call.
    auto meet = [=, &fill](int32_t q, int32_t x, int32_t y, int direction) {
        const NeighbourOffset step_offset = neighbour_offset(x, direction);
        x += step_offset.dx;
        y += step_offset.dy;
        Cell& cell = cells[q];
        cell = Cell{};
        cell.in_area =
            uint32_t(x) < uint32_t(width) && uint32_t(y) < uint32_t(height) && area_of[y * width + x] == area;
        cell.in_bounds = cell.in_area && !(y == height - 1 && x % 2 == 1);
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
        first.in_bounds = !(start.y == height - 1 && start.x % 2 == 1);
        fill(start.x, start.y, first_cell, first);
        first.filled = first.reached = true;
        first.distance = 0;
        bars[first_cell] = bar_of(first);
        queue[tail++] = {first_cell, start.x, start.y};
    }
    int32_t result = 0;
    DistanceWork::Queued p{};
    for (size_t head = 0; head < tail;) {
        p = queue[head++];
        const TileFact from = cells[p.cell].fact;
        const int32_t distance = cells[p.cell].distance;
        result = distance;
        const std::array<int32_t, 8>& steps = grid.step[p.cell & 1];
        // Along the last row of the odd columns every cell of the area may be entered: the quick refusal
        // below is off there (its key lies below every bar of the flood).
        const bool along_last_row = p.y == height - 1 && p.x % 2 == 1;
        const int64_t key = along_last_row ? offset - DistanceWork::met_limit : offset + distance;
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k) {
            const int direction = adjacency_walk[k];
            const int32_t q = p.cell + steps[direction];
            if (key >= bars[q]) [[likely]]
                continue;
            if (bars[q] > offset + DistanceWork::met_limit) [[unlikely]] {
                meet(q, p.x, p.y, direction);
                if (key >= bars[q]) continue;
            }
            Cell& to = cells[q];
            const NeighbourOffset step_offset = neighbour_offset(p.x, direction);
            if (!along_last_row) {
                if (!to.in_bounds) continue;
            } else {
                if (!to.in_area) continue;
                if (!to.filled) {
                    fill(p.x + step_offset.dx, p.y + step_offset.dy, q, to);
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
            queue[tail++] = {q, p.x + step_offset.dx, p.y + step_offset.dy};
        }
        if (p.x == target.x && p.y == target.y) break;
    }
    last_distance_reached_target = p.x == target.x && p.y == target.y;
    return result;
}

int32_t PathAndRangeCalculations::calculate_land_distance(const MapPosition& start, const MapPosition& target,
                                                          bool terrain_costs, bool allow_neutral_tiles)
{
    return guarded_engine("calculate_land_distance", [&] {
        const KeptTileFacts& kept = static_tile_facts();
        const TileFact* kept_facts = kept.crossings.data();
        const KeptTileFacts::Ground* kept_ground = kept.ground.data();
        const CrossingExitTable& exits = crossing_exit_table();
        const Campaign& map = *campaign;
        const auto& tiles = map.tile_map.cells();
        // The kept facts when they hold for every cell; else the layers through the checked reads, which report
        // what is missing.
        const bool kept_usable = kept.tiles_complete && (kept.ground_complete || !terrain_costs);
        return area_distance(
            land_distance_work, land_connection_map, start, target,
            // Inlined into the meeting of a cell, which is the flood's slow branch.
            [&, kept_usable ](int32_t x, int32_t y, int32_t q, DistanceWork::Cell & cell)
                __attribute__((always_inline)) {
                    if (kept_usable) {
                        cell.fact = kept_facts[q];
                        cell.ground = kept_ground[q];
                        // Only a step onto land or a coast asks whether it is under neutral control.
                        if (!allow_neutral_tiles && cell.fact.kind != TileKind::water && cell.fact.kind != 0) {
                            const Tile* tile = tiles[size_t(y) * size_t(map_width) + size_t(x)].get();
                            if ((tile ? *tile : tile_at(x, y)).control_id == CountryIdConstants::neutral)
                                cell.fact.flags |= TileFact::neutral_control;
                        }
                    } else {
                        const Tile& tile = tile_at(x, y);
                        cell.fact = crossing_facts_of(tile, exits);
                        cell.ground.cost = tile.movement_cost;
                        if (terrain_costs) {
                            const Terrain* terrain = map.terrain_map.item(x, y).get();
                            const Terrain* road = map.road_map.item(x, y).get();
                            cell.ground.terrain = terrain ? terrain->movement_cost : 0;
                            cell.ground.road_exits = road ? uint8_t(road->edge_id) : 0;
                        }
                    }
                    if (!terrain_costs) cell.ground.terrain = 0;
                    cell.least_step = cell.ground.cost + std::min(cell.ground.terrain, 0);
                },
            [allow_neutral_tiles](TileFact from, const DistanceWork::Cell& to, int direction, int32_t distance) {
                int32_t cost = to.ground.cost;
                // Terrain costs extra unless a road on the cell leads back where the step came from.
                if (to.ground.terrain != 0 && !((to.ground.road_exits >> opposite_direction(direction)) & 1))
                    cost += to.ground.terrain;
                // A cell reached before is taken in again only on a strictly shorter way.
                if (to.reached && distance + cost >= to.distance) return DistanceWork::never;
                if (!land_step_open(from, to.fact, direction, allow_neutral_tiles)) return DistanceWork::never;
                return cost;
            });
    });
}

int32_t PathAndRangeCalculations::calculate_naval_distance(const MapPosition& start, const MapPosition& target)
{
    return guarded_engine("calculate_naval_distance", [&] {
        const KeptTileFacts& kept = static_tile_facts();
        const TileFact* kept_facts = kept.crossings.data();
        const CrossingExitTable& exits = crossing_exit_table();
        const auto& tiles = campaign->tile_map.cells();
        const bool kept_usable = kept.tiles_complete;
        return area_distance(
            naval_distance_work, naval_connection_map, start, target,
            [&, kept_usable](int32_t x, int32_t y, int32_t q, DistanceWork::Cell& cell) {
                if (kept_usable) {
                    cell.fact = kept_facts[q];
                    // Only a step onto a coast asks whether it is under neutral control.
                    if (cell.fact.kind == TileKind::land_and_water) {
                        const Tile* tile = tiles[size_t(y) * size_t(map_width) + size_t(x)].get();
                        if ((tile ? *tile : tile_at(x, y)).control_id == CountryIdConstants::neutral)
                            cell.fact.flags |= TileFact::neutral_control;
                    }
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
