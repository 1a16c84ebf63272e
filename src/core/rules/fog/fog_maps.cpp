// The fog-of-war maps: what the side to move sees of the other side, and what the other side sees of it.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "model/map_access.h"
#include "model/tile.h"
#include "rules/engine/map_neighbours.h"
#include "rules/fog/computer_fog_remade.h"
#include "rules/fog/spotting_floods.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

constexpr Fog unseen = Fog::hidden;
constexpr Fog seen_from_afar = Fog::spotted;
constexpr Fog seen = Fog::full_view;

// A cell only rises within one rebuild: full view over anything, spotted over what is not in full view, hidden
// only over unmarked. So a cell ends as the highest of its marks, whatever their order.
void mark(Map<Fog>& map, const MapPosition& p, Fog value)
{
    Fog& cell = map.write(p.x, p.y);
    if (value == seen || (value == seen_from_afar && cell != seen) || (value == unseen && cell == Fog::unmarked))
        cell = value;
}

enum class Side : int8_t { none, neither, friendly, enemy };

// What the computer's map reads of a cell: what stands on it and for which side, its tile, and its ranges
// when it spots. Two maps made of the same cells are the same.
struct SpottingCell {
    Side unit = Side::none;
    Side resource = Side::none;
    bool spotter = false;
    TypeId unit_type = TypeId::none;
    int32_t land_range = 0;
    int32_t naval_range = 0;
    TypeId tile_type = TypeId::none;
    int32_t tile_edge = 0;
    bool operator==(const SpottingCell&) const = default;
};

// The last computer's map made whole or in part, and the cells (column after column) it was made of: the
// tile layer's state they were read at, those that held a unit or a resource, and the resources' cells.
struct KeptComputerFog {
    int32_t width = 0;
    int32_t height = 0;
    uint64_t tiles_version = 0;
    std::vector<SpottingCell> cells;
    std::vector<MapPosition> occupied;
    uint64_t resources_version = 0;
    std::vector<MapPosition> resources;
    Map<Fog> fog;
    uint64_t fog_version = 0; // the game's map as this left it
};
thread_local KeptComputerFog kept_computer_fog;
thread_local ComputerFogRemade computer_fog_remade;

} // namespace

const ComputerFogRemade& last_computer_fog_remade() { return computer_fog_remade; }

bool FogOfWarCalculations::next_to_unit(const MapPosition& position, bool enemy) const
{
    using Surface = TypeIdConstants;
    constexpr TypeId pairs[4][2] = {{Surface::land, Surface::land},
                                    {Surface::water, Surface::water},
                                    {Surface::land, Surface::water},
                                    {Surface::water, Surface::land}};
    // Most cells have no unit of that side beside them at all: those need no crossing tests.
    bool any = false;
    walk_neighbours(position.x, position.y, map_width, map_height, NeighbourBounds::whole_map, adjacency_walk,
                    [&](int x, int y, int) {
                        const Unit* unit = campaign->unit_map.item(x, y).get();
                        any = unit && (enemy ? enemy_unit(*unit) : friendly_unit(*unit));
                        return !any;
                    });
    if (!any) return false;
    for (const auto& pair : pairs)
        if (adjacent_units(1, position, pair[0], pair[1], enemy, false)) return true;
    return false;
}

bool FogOfWarCalculations::unit_hidden_by_fog_of_war(const MapPosition& position) const
{
    return guarded_engine("unit_hidden_by_fog_of_war", [&] {
        const Unit* unit = campaign->unit_map.item(position.x, position.y).get();
        return unit && options->fog_of_war && enemy_unit(*unit) &&
               campaign->fog_of_war_map.item(position.x, position.y) == unseen;
    });
}

void FogOfWarCalculations::calculate_fog_of_war(bool reset)
{
    guarded_engine("calculate_fog_of_war", [&] {
        if (reset) {
            campaign->fog_of_war_map = make_map<Fog>(map_height, map_width);
            campaign->resource_fog_of_war_map = make_map<Fog>(map_height, map_width);
        }
        Map<Fog>& fog = campaign->fog_of_war_map;
        Map<Fog>& resource_fog = campaign->resource_fog_of_war_map;
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                const MapPosition p(x, y);
                const Unit* unit = campaign->unit_map.item(x, y).get();
                const Resource* resource = campaign->resource_map.item(x, y).get();
                const bool own_resource = resource && friendly_resource(*resource, p);
                const bool spotter =
                    unit ? friendly_unit(*unit)
                         : own_resource && alignment_of(tile_at(p).country_id) != PoliticalAlignmentConstants::neutral;
                if (unit) mark(fog, p, friendly_unit(*unit) ? seen : unseen);
                if (resource) mark(fog, p, own_resource ? seen : unseen);
                if (!spotter) continue;
                // Strategic bombers see the enemy's industry whole; others only what they stand beside.
                const bool bomber = unit && unit->id == UnitIdConstants::strategic_bombers;
                for_each_sighting(p, true, [&](const MapPosition& q, const Sighting& sighting) {
                    if (!sighting.unit && !sighting.resource) return;
                    const bool close = next_to_unit(q, false);
                    if (sighting.unit) mark(fog, q, close ? seen : seen_from_afar);
                    if (sighting.resource && (bomber || close)) {
                        mark(fog, q, seen);
                        mark(resource_fog, q, seen);
                    }
                });
            }
        }
    });
}

// The computer's map is made again after every move and combat of a replayed turn, so a new map keeps
// what the last one was made of: a cell's marks depend only on what stands on it and beside it and on the
// spotters that see it, so only the cells within reach of a changed cell (its neighbours, and what it sees or
// saw as a spotter) are marked again, and only the cells that hold or held a unit or a resource are read again. The last map and the cells it was made of belong together
// whatever game made them; a map of another size or of other tiles is made whole.
void FogOfWarCalculations::calculate_ai_fog_of_war(bool reset)
{
    guarded_engine("calculate_ai_fog_of_war", [&] {
        // What a cell holds for the marks: the side of its unit and resource, its tile, its ranges as a spotter.
        auto read_cell = [&](int32_t x, int32_t y) {
            const MapPosition p(x, y);
            const Tile& tile = tile_at(p);
            SpottingCell cell;
            cell.tile_type = tile.type_id;
            cell.tile_edge = tile.edge_id;
            if (const Unit* unit = campaign->unit_map.item(x, y).get()) {
                cell.unit = enemy_unit(*unit) ? Side::enemy : friendly_unit(*unit) ? Side::friendly : Side::neither;
                cell.unit_type = unit->type_id;
            }
            if (const Resource* resource = campaign->resource_map.item(x, y).get())
                cell.resource = enemy_resource(*resource, p)      ? Side::enemy
                                : friendly_resource(*resource, p) ? Side::friendly
                                                                  : Side::neither;
            cell.spotter = cell.unit != Side::none
                               ? cell.unit == Side::enemy
                               : cell.resource == Side::enemy &&
                                     alignment_of(tile.country_id) != PoliticalAlignmentConstants::neutral;
            if (cell.spotter) {
                const SpottingRanges ranges = spotting_ranges(p);
                cell.land_range = ranges.land;
                cell.naval_range = ranges.naval;
            }
            return cell;
        };
        // The marks a cell makes on itself.
        auto mark_own = [&](const MapPosition& p, Map<Fog>& fog) {
            const Unit* unit = campaign->unit_map.item(p.x, p.y).get();
            const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
            if (unit) mark(fog, p, enemy_unit(*unit) ? seen : unseen);
            if (resource) mark(fog, p, enemy_resource(*resource, p) ? seen : unseen);
        };
        // The marks a spotter makes on the cells it sees, of those that `marked` lets through.
        auto mark_seen = [&](const MapPosition& p, Map<Fog>& fog, auto&& marked) {
            for_each_sighting(p, false, [&](const MapPosition& q, const Sighting& sighting) {
                if (!(sighting.unit || sighting.resource || sighting.in_range) || !marked(q)) return;
                const bool close = next_to_unit(q, true);
                if (sighting.unit) mark(fog, q, close ? seen : seen_from_afar);
                if (sighting.resource && close) mark(fog, q, seen);
                if (sighting.in_range) {
                    if (close) {
                        mark(fog, q, seen);
                    } else {
                        const Unit* there = campaign->unit_map.item(q.x, q.y).get();
                        if (!there || !enemy_unit(*there)) mark(fog, q, seen_from_afar);
                    }
                }
            });
        };
        auto every_cell = [](const MapPosition&) { return true; };
        auto mark_whole_map = [&](Map<Fog>& fog, auto&& spotter) {
            for (int32_t x = 0; x < map_width; ++x) {
                for (int32_t y = 0; y < map_height; ++y) {
                    const MapPosition p(x, y);
                    mark_own(p, fog);
                    if (spotter(x, y)) mark_seen(p, fog, every_cell);
                    if (fog.item(x, y) == Fog::unmarked) fog.put(unseen, x, y);
                }
            }
        };

        if (!reset) {
            mark_whole_map(campaign->ai_fog_of_war_map, [&](int32_t x, int32_t y) { return read_cell(x, y).spotter; });
            return;
        }

        // Taken out first: a failure on the way leaves nothing kept, and the next map is made whole.
        KeptComputerFog last = std::move(kept_computer_fog);
        kept_computer_fog = {};
        const size_t count = size_t(map_width) * size_t(map_height);
        auto at = [&](int32_t x, int32_t y) { return size_t(x) * size_t(map_height) + size_t(y); };
        const uint64_t tiles_version = campaign->tile_map.version();
        const bool known = last.width == map_width && last.height == map_height && last.cells.size() == count &&
                           last.tiles_version == tiles_version;
        // The cells that hold a unit (from the unit index) or a resource (kept while the layer stays), column
        // after column.
        const uint64_t resources_version = campaign->resources_version();
        std::vector<MapPosition> resources = std::move(last.resources);
        if (!known || last.resources_version != resources_version) {
            resources.clear();
            for (int32_t x = 0; x < map_width; ++x)
                for (int32_t y = 0; y < map_height; ++y)
                    if (campaign->resource_map.item(x, y)) resources.emplace_back(x, y);
        }
        std::vector<MapPosition> units;
        for (const UnitIndex::Cell& cell : units_by_type().every_unit())
            if (cell.x < map_width && cell.y < map_height && campaign->unit_map.item(cell.x, cell.y))
                units.emplace_back(cell.x, cell.y);
        auto column_order = [](const MapPosition& a, const MapPosition& b) {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        };
        std::vector<MapPosition> occupied;
        std::set_union(units.begin(), units.end(), resources.begin(), resources.end(), std::back_inserter(occupied),
                       column_order);
        std::vector<SpottingCell> cells;
        // A changed cell and how far its change reaches: its neighbours (whose units beside it count), and
        // the cells it sees or saw as a spotter. Reaches and ranges are added and doubled in 64 bits: a
        // campaign may give a spotter any range a 32-bit number holds.
        struct Change {
            MapPosition cell;
            int64_t reach = 1;
        };
        std::vector<Change> changed;
        if (known) {
            // A cell without a unit or a resource reads its tile alone, and the tiles are those the cells were
            // read at: only the cells that hold or held one can read otherwise.
            cells = std::move(last.cells);
            std::vector<MapPosition> again;
            std::set_union(occupied.begin(), occupied.end(), last.occupied.begin(), last.occupied.end(),
                           std::back_inserter(again), column_order);
            for (const MapPosition& p : again) {
                SpottingCell& cell = cells[at(p.x, p.y)];
                const SpottingCell now = read_cell(p.x, p.y);
                if (now == cell) continue;
                changed.push_back(
                    {p, std::max({1, cell.land_range, cell.naval_range, now.land_range, now.naval_range})});
                cell = now;
            }
        } else {
            cells.resize(count);
            for (int32_t x = 0; x < map_width; ++x)
                for (int32_t y = 0; y < map_height; ++y) cells[at(x, y)] = read_cell(x, y);
        }

        Map<Fog>& fog = campaign->ai_fog_of_war_map;
        if (!known || changed.size() * 64 > count) {
            // Far-reaching changes (another side to move, another campaign) cost less made whole.
            fog = make_map<Fog>(map_height, map_width);
            mark_whole_map(fog, [&](int32_t x, int32_t y) { return cells[at(x, y)].spotter; });
            computer_fog_remade = {count, count};
            last.fog = fog;
        } else {
            // The game's map is the last one made unless something wrote it since.
            if (fog.version() != last.fog_version) fog = last.fog;
            // A change marks again the cells within its reach, and those are marked by the spotters whose own
            // range reaches them. The spotting floods cross the map whatever stands on it, and a step moves
            // at most two columns and one row.
            std::vector<char> marked(count, 0);
            std::vector<MapPosition> marked_cells;
            auto within = [](int64_t value, int32_t last) { return int32_t(std::clamp<int64_t>(value, 0, last)); };
            for (const auto& [c, reach] : changed)
                for (int32_t x = within(c.x - 2 * reach, map_width - 1); x <= within(c.x + 2 * reach, map_width - 1);
                     ++x)
                    for (int32_t y = within(c.y - reach, map_height - 1); y <= within(c.y + reach, map_height - 1);
                         ++y) {
                        char& m = marked[at(x, y)];
                        if (m == 0) marked_cells.emplace_back(x, y);
                        m = 1;
                    }
            auto spots_marked_cells = [&](const MapPosition& p) {
                const SpottingCell& cell = cells[at(p.x, p.y)];
                if (!cell.spotter) return false;
                const int64_t range = std::max(cell.land_range, cell.naval_range);
                for (const auto& [c, reach] : changed)
                    if (std::abs(c.x - p.x) <= 2 * (reach + range) && std::abs(c.y - p.y) <= reach + range) return true;
                return false;
            };
            auto marked_again = [&](const MapPosition& q) { return marked[at(q.x, q.y)] != 0; };
            computer_fog_remade = {marked_cells.size(), count};
            // A cell ends as the highest of its marks whatever their order; a spotter holds a unit or a resource.
            for (const MapPosition& p : marked_cells) {
                fog.put(Fog::unmarked, p.x, p.y);
                mark_own(p, fog);
            }
            for (const MapPosition& p : occupied)
                if (spots_marked_cells(p)) mark_seen(p, fog, marked_again);
            for (const MapPosition& p : marked_cells) {
                if (fog.item(p.x, p.y) == Fog::unmarked) fog.put(unseen, p.x, p.y);
                last.fog.put(fog.item(p.x, p.y), p.x, p.y);
            }
        }
        kept_computer_fog = {map_width,           map_height,        tiles_version,        std::move(cells),
                             std::move(occupied), resources_version, std::move(resources), std::move(last.fog),
                             fog.version()};
    });
}

} // namespace qvk
