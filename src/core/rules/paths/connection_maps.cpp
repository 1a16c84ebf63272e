// The land and naval connection maps and the distances inside one area.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "rules/engine/area_numbering.h"
#include "rules/engine/connected_areas.h"
#include "rules/engine/country_answers.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/tile_facts.h"
#include "rules/paths/distance_work.h"
#include "rules/paths/path_and_range_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;
using Ground = KeptTileFacts::Ground;

// The numbers of the distance floods' bars (DistanceWork). A flood takes a base: the bar of a cell it refuses
// every step onto is `base`; the bar of a cell a shorter way may still reach is the base plus its distance
// (`never` when not reached) less the least a step onto it costs, held within [base, base + quick_span + 1]. The
// bars of a flood lie below the base of the flood before, so a cell not met in the flood under way has a bar
// above base + quick_span + 1. A step from a cell at a distance d of at most quick_span is refused at once when
// base + d reaches the neighbour's bar: exactly when even the least step cannot shorten its distance, and never
// when the distance lies beyond the span. Cells farther away take their steps without the bars.
constexpr int32_t never = INT32_MAX; // the distance of a cell not reached
constexpr int32_t quick_span = 1 << 20;
constexpr int32_t span = quick_span + 2; // between the bases of two floods
constexpr int32_t barred = INT32_MIN;    // the lasting bar of a cell no flood steps onto
constexpr int32_t unmet = INT32_MAX;     // the bar of a cell not met since the bars were taken

// What a distance flood knows of a cell it met (the flags of its record). A cell's distance counts only once
// it is reached.
struct CellFlag {
    static constexpr uint8_t in_area = 1;       // on the map and in the start's area
    static constexpr uint8_t in_bounds = 2;     // and not in the last row of an odd column, which only the steps
                                                // along that row enter
    static constexpr uint8_t filled = 4;        // its facts are taken
    static constexpr uint8_t reached = 8;       // queued or taken
    static constexpr uint8_t neutral_held = 16; // under neutral control (in facts taken from the tile)
};

// A new flood over a map of that size. The lasting bars bar the border and, when `version` is not 0, the cells
// whose kind in `facts` is none of the flood's (bits by kind), whose step facts are then laid from `facts`; they
// are taken again when either differs, and all bars when the bases have run out.
template <class Rules>
void start_flood(DistanceWork<typename Rules::Cell>& work, int32_t width, int32_t height, uint64_t version,
                 const Ground* facts)
{
    using Cell = typename Rules::Cell;
    constexpr uint32_t kinds = Rules::entered_kinds;
    const bool same_grid = work.grid.same_size(width, height) && work.cells.size() == work.grid.count;
    if (same_grid && work.lasting_version == version && work.lasting_kinds == kinds &&
        int64_t(work.base) - span > int64_t(barred)) {
        work.base -= span;
        return;
    }
    if (!work.grid.same_size(width, height)) work.grid = CellGrid::of(width, height);
    const CellGrid& grid = work.grid;
    Cell border;
    border.bar = barred;
    work.cells.assign(grid.count, border);
    for (int32_t y = 0, index = 0; y < height; ++y) {
        const int32_t row = grid.cell(0, y);
        for (int32_t x = 0; x < width; ++x, ++index) {
            Cell& cell = work.cells[size_t(row + x)];
            cell.index = index;
            if (version == 0) {
                cell.bar = unmet;
                continue;
            }
            const Ground& ground = facts[row + x];
            Rules::lay_facts(cell, ground);
            if (((kinds >> ground.kind) & 1) != 0) cell.bar = unmet;
        }
    }
    work.lasting_version = version;
    work.lasting_kinds = kinds;
    work.base = unmet - span;
}

// The facts of the cells from the kept layers, when they hold for every cell: the step facts lie in the records.
struct FactsFromKeptLayers {
    const Ground* ground;
    const int32_t* controller;
    uint64_t version;
    FactsFromKeptLayers(const KeptTileFacts& kept, const KeptTileControl& control)
        : ground(kept.ground.data()), controller(control.controller.data()), version(kept.version)
    {}
    // The lasting bars bar every cell of a kind the flood never enters, so a step never asks a cell's kind.
    static constexpr bool kinds_barred = true;
    uint64_t lasting_version() const { return version; }
    const Ground* lasting_facts() const { return ground; }
    template <class Rules>
    static uint8_t fill(typename Rules::Cell&)
    {
        return 0;
    }
    bool neutral(ptrdiff_t q, uint8_t) const { return controller[q] == CountryIdConstants::neutral; }
};

struct TerrainAndRoad {
    const Terrain* terrain = nullptr;
    const Terrain* road = nullptr;
};

// The facts of the cells taken from the tiles as the flood meets them, through the checked reads, which report
// what is missing: tile(x, y) and ground(x, y), the terrain and road that count (none without terrain costs).
template <class TileOf, class GroundOf>
struct FactsFromTiles {
    int32_t width;
    TileOf tile;
    GroundOf ground;
    const CrossingExitTable& exits;
    static constexpr bool kinds_barred = false;
    static uint64_t lasting_version() { return 0; }
    static const Ground* lasting_facts() { return nullptr; }
    // Takes the facts of the cell into its record; the flags they give.
    template <class Rules>
    uint8_t fill(typename Rules::Cell& cell) const
    {
        const int32_t x = cell.index % width, y = cell.index / width;
        const Tile& at = tile(x, y);
        const TerrainAndRoad layers = ground(x, y);
        Rules::lay_facts(cell, ground_of(at, crossing_facts_of(at, exits), layers.terrain, layers.road));
        return at.control_id == CountryIdConstants::neutral ? CellFlag::neutral_held : 0;
    }
    static bool neutral(ptrdiff_t, uint8_t flags) { return (flags & CellFlag::neutral_held) != 0; }
};

// Spelled out for compilers that do not deduce an aggregate's arguments from its members.
template <class TileOf, class GroundOf>
FactsFromTiles(int32_t, TileOf, GroundOf, const CrossingExitTable&) -> FactsFromTiles<TileOf, GroundOf>;

// The steps of the land distance: onto land or a coast, not under neutral control unless that is allowed, into
// land only through an open side of the tile left unless the step comes off the water. A step costs the cell's
// movement cost and, with terrain costs, its terrain's unless a road on it leads back where the step came from;
// a shorter way takes a cell in again.
template <bool with_terrain, bool neutral_allowed>
struct LandSteps {
    using Cell = LandDistanceCell;
    static constexpr uint32_t entered_kinds =
        1u << type_id_index(TileKind::land) | 1u << type_id_index(TileKind::land_and_water);
    static constexpr bool again = true;
    // Whether the flood may enter the cell; its kind is not asked when it is known to be one the flood enters.
    template <bool kind_entered, class Neutral>
    static bool enterable(const Cell& to, Neutral&& neutral)
    {
        return (kind_entered || to.kind == type_id_index(TileKind::land) ||
                to.kind == type_id_index(TileKind::land_and_water)) &&
               (neutral_allowed || !neutral());
    }
    // The least a step onto the cell costs, paying its terrain or not.
    static int32_t least(const Cell& to) { return with_terrain ? std::min(to.cost, to.terrain_cost) : to.cost; }
    static int32_t cost(const Cell& to, int direction)
    {
        if constexpr (with_terrain)
            if (((to.terrain_steps >> direction) & 1) != 0) return to.terrain_cost;
        return to.cost;
    }
    // A step off a cell crosses its closed sides, unless it is water, only onto water or a coast.
    static bool side_open(const Cell& from, const Cell& to, int direction)
    {
        return ((from.guarded >> direction) & 1) == 0 || to.kind != type_id_index(TileKind::land);
    }
    // Writes the step facts of a cell with that ground into its record.
    static void lay_facts(Cell& cell, const Ground& ground)
    {
        cell.cost = ground.cost;
        cell.terrain_cost = ground.cost + ground.terrain;
        cell.kind = ground.kind;
        cell.terrain_steps = ground.terrain_steps;
        cell.guarded = ground.kind == type_id_index(TileKind::water) ? 0 : uint8_t(~ground.land_exits);
    }
};

// The steps of the naval distance, one each: onto water, or a coast not under neutral control; from water only
// where the cell entered lets a ship in from that side; a cell is taken once.
struct SeaSteps {
    using Cell = SeaDistanceCell;
    static constexpr uint32_t entered_kinds =
        1u << type_id_index(TileKind::water) | 1u << type_id_index(TileKind::land_and_water);
    static constexpr bool again = false;
    template <bool kind_entered, class Neutral>
    static bool enterable(const Cell& to, Neutral&& neutral)
    {
        return to.kind == type_id_index(TileKind::water) ||
               ((kind_entered || to.kind == type_id_index(TileKind::land_and_water)) && !neutral());
    }
    static int32_t least(const Cell&) { return 1; }
    static int32_t cost(const Cell&, int) { return 1; }
    static bool side_open(const Cell& from, const Cell& to, int direction)
    {
        return from.kind != type_id_index(TileKind::water) || ((to.sea_entries >> direction) & 1) != 0;
    }
    static void lay_facts(Cell& cell, const Ground& ground)
    {
        cell.kind = ground.kind;
        cell.sea_entries = ground.sea_entries;
    }
};

// The distance flood's queue of the cells' places, each the byte offset of its record from the first, so that a
// cell taken is found with one add and its column parity is one bit: the next to take, the end of the queued,
// and the second takings the storage holds beyond one taking of every cell of the map. A cell is taken a first
// time at most once, so only a second taking of a cell asks for room.
struct QueueSpan {
    int32_t* head;
    int32_t* tail;
    size_t spare;
};

// The queue in storage twice as large, kept out of the flood's loop.
__attribute__((noinline)) QueueSpan grown_queue(std::vector<int32_t>& queue, QueueSpan at)
{
    const size_t taken = size_t(at.head - queue.data()), queued = size_t(at.tail - queue.data());
    const size_t size = queue.size();
    queue.resize(2 * size);
    return {queue.data() + taken, queue.data() + queued, at.spare + size};
}

} // namespace

void PathAndRangeCalculations::ReleaseDistanceWork::operator()(DistanceWork<LandDistanceCell>* work) const
{
    delete work;
}
void PathAndRangeCalculations::ReleaseDistanceWork::operator()(DistanceWork<SeaDistanceCell>* work) const
{
    delete work;
}

bool PathAndRangeCalculations::KeptLandAreas::holds(const KeptTileFacts& kept, const KeptTileControl* control,
                                                    int32_t width, int32_t height)
{
    if (!numbered || facts_version != kept.version || areas.size() != size_t(width) * size_t(height)) return false;
    if (control && control_version != control->version) {
        mark_neutral_cells(*control, marks);
        if (marks != neutral) return false;
        control_version = control->version;
    }
    return true;
}

void PathAndRangeCalculations::KeptLandAreas::keep(const KeptTileFacts& kept, const KeptTileControl* control,
                                                   const Map<int32_t>& numbered_areas)
{
    numbered = true;
    facts_version = kept.version;
    areas = numbered_areas.cells();
    if (control) {
        control_version = control->version;
        mark_neutral_cells(*control, neutral);
    }
}

void PathAndRangeCalculations::calculate_land_connection_map(bool allow_neutral_tiles)
{
    guarded_engine("calculate_land_connection_map", [&] {
        const KeptTileFacts& kept = static_tile_facts();
        const KeptTileControl* control = allow_neutral_tiles ? nullptr : &kept_tile_control_facts();
        if (kept.tiles_complete && (!control || control->complete)) {
            const TileFact* facts = kept.crossings.data();
            const int32_t* controller = control ? control->controller.data() : nullptr;
            // The same facts and neutral ground as the last numbering of this kind: its areas again.
            KeptLandAreas& numbered = kept_land_areas[allow_neutral_tiles ? 1 : 0];
            if (numbered.holds(kept, control, map_width, map_height)) {
                land_connection_map.write_cells() = numbered.areas;
                return;
            }
            area_work.start(map_width, map_height);
            // Land and coasts; only they are asked whether they are under neutral control.
            open_frame_cells(area_work, AreaFrame::land, [&](int32_t, int32_t, int32_t c) {
                const uint8_t kind = facts[c].kind;
                if (kind != type_id_index(TileKind::land) && kind != type_id_index(TileKind::land_and_water))
                    return false;
                return !controller || controller[c] != CountryIdConstants::neutral;
            });
            number_land_areas(land_connection_map, area_work, facts);
            numbered.keep(kept, control, land_connection_map);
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
            const KeptTileControl& control = kept_tile_control_facts();
            if (!control.complete) return false;
            const TileFact* facts = kept.crossings.data();
            const int32_t* controller = control.controller.data();
            const int32_t* owner = control.owner.data();
            const auto& resources = campaign->resource_map.cells();
            const bool resources_known = resources.size() == campaign->tile_map.cells().size();
            const Alignment enemy =
                campaign->axis_turn ? PoliticalAlignmentConstants::allied : PoliticalAlignmentConstants::axis;
            const CountryAnswers enemies(campaign->country_array,
                                         [enemy](const Country& country) { return country.alignment == enemy; });
            bool country_missing = false;
            auto enemy_control = [&](int32_t c) {
                const uint8_t answer = enemies.answer(controller[c]);
                if (answer == enemies.missing) country_missing = true;
                return answer == enemies.asked_for;
            };
            const int32_t last_row = map_height - 1;
            area_work.start(map_width, map_height);
            // Open water, or a coast not under neutral control; with avoid_enemy_coast never an enemy's resource
            // or coast; never row H-1 of an odd column.
            open_frame_cells(area_work, AreaFrame::whole_map, [&](int32_t x, int32_t y, int32_t c) {
                if (y == last_row && x % 2 == 1) return false;
                const uint8_t kind = facts[c].kind;
                if (kind == type_id_index(TileKind::water)) {
                    if (!avoid_enemy_coast) return true;
                    const bool resource = resources_known && resources[size_t(y) * size_t(map_width) + size_t(x)];
                    return !(resource && enemy_control(c));
                }
                if (kind != type_id_index(TileKind::land_and_water)) return false;
                if (controller[c] == CountryIdConstants::neutral) return false;
                return !(avoid_enemy_coast && enemy_control(c));
            });
            if (country_missing) return false;
            number_open_areas(
                naval_connection_map, area_work,
                [&](int32_t x, int32_t y, int32_t c) {
                    return area_work.areas[size_t(c)] <= 0 && !(y == last_row && x % 2 == 1) &&
                           facts[c].kind == type_id_index(TileKind::water) && owner[c] == CountryIdConstants::sea;
                },
                [&](int32_t p, int32_t q, int direction) {
                    // From water, only where the tile entered lets a ship in from that side.
                    return facts[p].kind != type_id_index(TileKind::water) ||
                           ((facts[q].sea_entries >> direction) & 1) != 0;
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
// until the target is taken. `source` tells where the facts of the cells are (FactsFromKeptLayers,
// FactsFromTiles); `rules` the steps of the flood (LandSteps, SeaSteps). The distance of each cell is the one it
// had when queued last. The result is the distance of the cell taken last.
//
// The steps keep to the map but for the last row of the odd columns, which only a step along that row enters
// (from a start in it). A cell met knows whether it lies in the area and in those bounds, so a step tests no
// bound, and its bar (start_flood) refuses at once the steps that cannot shorten its way: those onto a cell out
// of the bounds or one the flood may not enter, those onto a cell reached where no second way counts, and those
// that even at the least a step onto the cell costs do not shorten the distance it was queued with. A cell taken
// tries its eight neighbours in the order of the walk, each with one load and one compare, its code written out
// for each direction and column parity; the steps let through are tested in full.
template <class Cell, class Fill, class Step>
int32_t PathAndRangeCalculations::area_distance(DistanceWork<Cell>& work, const Map<int32_t>& areas,
                                                const MapPosition& start, const MapPosition& target, Fill&& fill,
                                                Step&& rules)
{
    using Source = std::remove_cvref_t<Fill>;
    const Source source = fill; // a copy the flood's writes cannot change
    using Rules = std::remove_cvref_t<Step>;
    using Flag = CellFlag;
    const int32_t area = areas.item(start.x, start.y);
    const int32_t width = map_width, height = map_height;
    if (areas.width() != width || areas.height() != height)
        throw Failure("The connection map is not of the map's size.");
    const int32_t* const area_of = areas.cells().data();
    start_flood<Rules>(work, width, height, source.lasting_version(), source.lasting_facts());
    if (work.cells.size() > size_t(INT32_MAX) / sizeof(Cell))
        throw Failure("The map is too large for the distance floods.");
    const int32_t base = work.base;
    const int32_t unmet_limit = base + quick_span + 1; // the bars above it are of cells not met in this flood
    Cell* const cells = work.cells.data();
    const ptrdiff_t stride = work.grid.stride;
    const int32_t last_row_start = (height - 1) * width; // the map index of the last row's first cell
    // The bar of a cell in the bounds that the flood may enter, at that distance.
    auto bar_of = [base](int32_t distance, int32_t least) __attribute__((always_inline))
    {
        return base + int32_t(std::clamp<int64_t>(int64_t(distance) - least, 0, quick_span + 1));
    };
    // Whether the flood may enter a cell met by a step: the bars let through only cells of the kinds it enters
    // when they are lasting.
    auto enterable = [&](const Cell& to, ptrdiff_t q, uint8_t flags) __attribute__((always_inline))
    {
        return rules.template enterable<Source::kinds_barred>(to, [&] { return source.neutral(q, flags); });
    };
    // A cell of the map met first in this flood.
    auto meet = [&](ptrdiff_t q) __attribute__((always_inline))
    {
        Cell& to = cells[q];
        uint8_t flags = 0;
        if (area_of[to.index] == area) {
            flags = Flag::in_area;
            if (!((q & 1) != 0 && to.index >= last_row_start))
                flags |= Flag::in_bounds | Flag::filled | source.template fill<Rules>(to);
        }
        to.flags = flags;
        const bool open = (flags & Flag::in_bounds) != 0 && enterable(to, q, flags);
        to.bar = open ? bar_of(never, rules.least(to)) : base;
    };
    const size_t map_cells = size_t(width) * size_t(height);
    if (work.queue.size() < map_cells) work.queue.resize(map_cells);
    QueueSpan queue{work.queue.data(), work.queue.data(), work.queue.size() - map_cells};
    // Queues a cell at that distance. From a cell in the bounds at a distance the bars answer, the step's cost is at
    // least the cell's least step, so the bar needs no floor, and the distance less that least, which lies within
    // [0, 2^32), is worked out in 32 bits without a sign.
    auto take = [&]<bool quick>(Cell & to, uint8_t flags, int32_t distance) __attribute__((always_inline))
    {
        to.distance = distance;
        to.flags = uint8_t(flags | Flag::reached);
        if constexpr (!Rules::again) {
            to.bar = base;
        } else if constexpr (quick) {
            const uint32_t over = uint32_t(distance) - uint32_t(rules.least(to));
            to.bar = over > uint32_t(quick_span + 1) ? unmet_limit : base + int32_t(over);
        } else {
            to.bar = (flags & Flag::in_bounds) != 0 ? bar_of(distance, rules.least(to)) : base;
        }
        // A first taking always finds room, the queue holding every cell of the map besides the spare second
        // takings; where no second way counts there are none.
        if constexpr (Rules::again)
            if ((flags & Flag::reached) != 0) {
                if (queue.spare == 0) [[unlikely]]
                    queue = grown_queue(work.queue, queue);
                --queue.spare;
            }
        *queue.tail++ = int32_t(reinterpret_cast<char*>(&to) - reinterpret_cast<char*>(cells));
    };
    {
        const int32_t first_cell = work.grid.cell(start.x, start.y);
        Cell& first = cells[first_cell];
        const bool in_bounds = !(start.y == height - 1 && start.x % 2 == 1);
        const uint8_t flags =
            Flag::in_area | Flag::filled | (in_bounds ? Flag::in_bounds : 0) | source.template fill<Rules>(first);
        first.distance = 0;
        first.flags = uint8_t(flags | Flag::reached);
        const bool open = rules.again && in_bounds &&
                          rules.template enterable<false>(first, [&] { return source.neutral(first_cell, flags); });
        // A start on ground the flood never enters keeps its lasting bar.
        first.bar = open ? bar_of(0, rules.least(first)) : first.bar == barred ? barred : base;
        *queue.tail++ = first_cell * int32_t(sizeof(Cell));
    }
    // The target's cell, or none off the map.
    const int32_t target_cell = uint32_t(target.x) < uint32_t(width) && uint32_t(target.y) < uint32_t(height)
                                    ? work.grid.cell(target.x, target.y)
                                    : -1;

    // The steps from a cell at a distance the bars answer, in the cell's column parity. The neighbours are
    // reached through the records of the rows above, at and below the cell, at constant offsets; a neighbour's
    // number is worked out only for a step let through.
    auto quick_steps = [&]<bool odd>(Cell* const at, int32_t distance) __attribute__((always_inline))
    {
        const int32_t key = base + distance;
        Cell* const rows[3] = {at - stride, at, at + stride};
        auto step = [&]<int k>() __attribute__((always_inline))
        {
            constexpr int direction = adjacency_walk[k];
            constexpr NeighbourOffset offset = odd ? odd_column_offsets[direction] : even_column_offsets[direction];
            Cell& to = rows[offset.dy + 1][offset.dx];
            const int32_t bar = to.bar;
            if (key >= bar) return;
            const ptrdiff_t q = &to - cells;
            if (bar > unmet_limit) {
                // Met first: the cell is taken unless it lies out of the area or the bounds, the flood may not
                // enter it or its side is closed.
                if (area_of[to.index] != area) {
                    to.flags = 0;
                    to.bar = base;
                    return;
                }
                // Only a step down or along the row from the other column parity enters the last row of an odd
                // column.
                if constexpr (odd != ((offset.dx & 1) != 0) && offset.dy >= 0) {
                    if (to.index >= last_row_start) {
                        to.flags = Flag::in_area;
                        to.bar = base;
                        return;
                    }
                }
                const uint8_t flags = Flag::in_area | Flag::in_bounds | Flag::filled | source.template fill<Rules>(to);
                if (!enterable(to, q, flags)) {
                    to.flags = flags;
                    to.bar = base;
                    return;
                }
                if (!rules.side_open(*at, to, direction)) {
                    to.flags = flags;
                    to.bar = bar_of(never, rules.least(to));
                    return;
                }
                take.template operator()<true>(to, flags, distance + rules.cost(to, direction));
                return;
            }
            // Met before and let through: in the bounds and open to the flood.
            const int32_t cost = rules.cost(to, direction);
            if ((to.flags & Flag::reached) != 0 && distance + cost >= to.distance) return;
            if (!rules.side_open(*at, to, direction)) return;
            take.template operator()<true>(to, to.flags, distance + cost);
        };
        [&]<int... k>(std::integer_sequence<int, k...>) __attribute__((always_inline))
        {
            (step.template operator()<k>(), ...);
        }
        (std::make_integer_sequence<int, 8>{});
    };
    // The steps from a cell out of the bounds (along the last row of the odd columns every cell of the area may
    // be entered) or at a distance beyond the bars: every step is tested in full.
    auto full_steps = [&](int32_t p, int32_t distance, bool along_last_row) __attribute__((always_inline))
    {
        const Cell& from = cells[p];
        const bool odd = (p & 1) != 0;
        for (const int direction : adjacency_walk) {
            const NeighbourOffset offset = odd ? odd_column_offsets[direction] : even_column_offsets[direction];
            const ptrdiff_t q = p + offset.dy * stride + offset.dx;
            Cell& to = cells[q];
            if (to.bar == barred) continue;
            if (to.bar > unmet_limit) meet(q);
            if ((to.flags & (along_last_row ? Flag::in_area : Flag::in_bounds)) == 0) continue;
            if ((to.flags & Flag::filled) == 0) to.flags |= Flag::filled | source.template fill<Rules>(to);
            if (!enterable(to, q, to.flags)) continue;
            const bool reached = (to.flags & Flag::reached) != 0;
            if (reached && !rules.again) continue;
            const int32_t cost = rules.cost(to, direction);
            if (reached && distance + cost >= to.distance) continue;
            if (!rules.side_open(from, to, direction)) continue;
            take.template operator()<false>(to, to.flags, distance + cost);
        }
    };

    const uint32_t target_offset = uint32_t(target_cell) * uint32_t(sizeof(Cell));
    // The lowest bit of the record's size: that bit of an offset is the column parity of the cell.
    constexpr uint32_t parity_bit = uint32_t(sizeof(Cell) & (~sizeof(Cell) + 1));
    char* const records = reinterpret_cast<char*>(cells);
    while (queue.head != queue.tail) {
        const uint32_t offset = uint32_t(*queue.head++);
        // The target's own steps change nothing the flood answers.
        if (offset == target_offset) break;
        Cell* const from = reinterpret_cast<Cell*>(records + offset);
        const int32_t distance = from->distance;
        if ((from->flags & Flag::in_bounds) != 0 && uint32_t(distance) <= uint32_t(quick_span)) [[likely]] {
            if ((offset & parity_bit) != 0)
                quick_steps.template operator()<true>(from, distance);
            else
                quick_steps.template operator()<false>(from, distance);
        } else {
            full_steps(int32_t(offset / sizeof(Cell)), distance, (from->flags & Flag::in_bounds) == 0);
        }
    }
    // The cell taken last keeps the distance it was taken at: no step of its own enters it.
    const int32_t last_cell = int32_t(uint32_t(queue.head[-1]) / sizeof(Cell));
    last_distance_reached_target = last_cell == target_cell;
    return cells[last_cell].distance;
}

int32_t PathAndRangeCalculations::calculate_land_distance(const MapPosition& start, const MapPosition& target,
                                                          bool terrain_costs, bool allow_neutral_tiles)
{
    return guarded_engine("calculate_land_distance", [&] {
        const KeptTileFacts& kept = static_tile_facts();
        const KeptTileControl& control = kept_tile_control_facts();
        // The kept facts when they hold for every cell; else the layers through the checked reads, which report
        // what is missing.
        const bool kept_usable = kept.tiles_complete && control.complete && (kept.ground_complete || !terrain_costs);
        const CrossingExitTable& exits = crossing_exit_table();
        const Campaign& map = *campaign;
        if (!land_distance_work) land_distance_work.reset(new DistanceWork<LandDistanceCell>);
        // One flood for each answer of the three questions, so that the flood tests none of them.
        auto flood = [&]<bool from_kept_facts, bool with_terrain, bool neutral_allowed>() {
            const LandSteps<with_terrain, neutral_allowed> rules;
            if constexpr (from_kept_facts) {
                return area_distance(*land_distance_work, land_connection_map, start, target,
                                     FactsFromKeptLayers{kept, control}, rules);
            } else {
                return area_distance(
                    *land_distance_work, land_connection_map, start, target,
                    FactsFromTiles{
                        map_width, [&](int32_t x, int32_t y) -> const Tile& { return tile_at(x, y); },
                        [&](int32_t x, int32_t y) {
                            if constexpr (!with_terrain) return TerrainAndRoad{};
                            return TerrainAndRoad{map.terrain_map.item(x, y).get(), map.road_map.item(x, y).get()};
                        },
                        exits},
                    rules);
            }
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
        if (!naval_distance_work) naval_distance_work.reset(new DistanceWork<SeaDistanceCell>);
        if (kept.tiles_complete && control.complete) {
            if (const int32_t distance = kept_sea_distance(start, target, kept, control); distance >= 0) {
                last_distance_reached_target = true;
                return distance;
            }
            return area_distance(*naval_distance_work, naval_connection_map, start, target,
                                 FactsFromKeptLayers{kept, control}, SeaSteps{});
        }
        return area_distance(*naval_distance_work, naval_connection_map, start, target,
                             FactsFromTiles{map_width,
                                            [&](int32_t x, int32_t y) -> const Tile& { return tile_at(x, y); },
                                            [](int32_t, int32_t) { return TerrainAndRoad{}; }, crossing_exit_table()},
                             SeaSteps{});
    });
}

} // namespace qvk
