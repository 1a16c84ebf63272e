// Where a new unit may be set up: floods over the side's ground from the capital and the industrial centres
// find the towns (ports for ships) that can raise it, and each free town and its free neighbours become the
// placement tiles.
#include <memory>

#include "ai/calculations/ai_purchasing_calculations.h"
#include "model/resource.h"
#include "model/terrain.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/flood_work.h"
#include "rules/engine/map_neighbours.h"
#include "rules/movement/movement_costs.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using R = ResourceIdConstants;
using Ground = TypeIdConstants;

bool raises_town_units(const Resource& r) { return r.id == R::village || r.id == R::city || r.id == R::capital; }

// A town raises land units, a port ships.
bool raises_unit(const Resource& r, const Unit& unit)
{
    // A unit whose type is neither land nor water matches no resource and so finds no town.
    return (raises_town_units(r) && unit.type_id == Ground::land) || (r.id == R::port && unit.type_id == Ground::water);
}

// The limit is inclusive: strength 5 can raise a unit, strength 4 cannot.
constexpr int minimum_placement_strength = 5;

} // namespace

// The work of one call, shared by all its floods: a tile one flood reached is not passed through by another.
struct AiPurchasingCalculations::PlacementFlood {
    PositionQueue queue;
    // Marks tiles reached by any flood of the call, so later floods do not cover the same ground
    // again.
    Map<int32_t> visited;
    // Marks towns already in found, because visited alone does not stop a later flood from
    // starting on one.
    Map<int32_t> listed;
    std::vector<MapPosition> found;
    // Counts towns found by the floods only; the scan for air units adds to found without raising
    // it.
    int32_t listed_count = 0;

    PlacementFlood(int32_t width, int32_t height) : visited(width, height), listed(width, height) {}
};

// Judges one step of the placement flood by terrain, coast, who holds the ground, earlier visits
// and land borders. The start of a flood is not put through this test.
bool AiPurchasingCalculations::queable_unit_purchase_placement_tile(const Unit& unit, const MapPosition& from,
                                                                    const MapPosition& to,
                                                                    const Map<int32_t>& visited) const
{
    return guarded_engine("queable_unit_purchase_placement_tile", [&] {
        const Terrain* terrain = campaign->terrain_map.item(to.x, to.y).get();
        // A movement cost of -1 bars the tile; a tile without a terrain entry is not barred here.
        if (terrain && terrain->movement_cost == -1) return false;
        const Tile& target = tile_at(to);
        const Tile& origin = tile_at(from);
        // The flood steps onto a country's coastal waters from the shore and goes no further out to sea.
        if (target.type_id == Ground::water &&
            (target.country_id == CountryIdConstants::sea || origin.type_id == Ground::water))
            return false;
        // Together with the test above, this keeps a flood that stepped onto water from going on
        // to more water or straight back onto land.
        if (target.type_id == Ground::land && origin.type_id == Ground::water) return false;
        if (is_major_country_id(unit.country_id)) {
            // A major spreads over what its controller holds, and over the ground of a cooperative ally.
            const bool held = target.control_id == unit.control_id ||
                              (target.control_id != CountryIdConstants::sea && country(target.control_id).cooperative &&
                               country(unit.control_id).cooperative &&
                               country(target.control_id).alignment == country(unit.control_id).alignment);
            if (!held) return false;
        } else if (is_minor_country_id(unit.country_id)) {
            // A minor raises its units only on its own soil, whoever holds it.
            if (target.country_id != unit.country_id) return false;
        } else {
            // A unit whose country is neither major nor minor gets no step at all, so its floods
            // examine only their starting tile.
            return false;
        }
        if (visited.item(to.x, to.y) != 0) return false;
        // The border is read from the tile being left, and only for steps onto land from a tile
        // that is not water.
        if (origin.type_id != Ground::water && target.type_id == Ground::land &&
            !crossing::land_side_open(origin.edge_id, direction_of_step(from.x, from.y, to.x, to.y)))
            return false;
        return true;
    });
}

// Lists a town that can raise the unit, is strong enough and is controlled as the unit is. A
// build_flag other than 0 also demands the unit's own soil. No check for earlier listing is
// needed, since this flood runs first and takes each tile from the queue once.
bool AiPurchasingCalculations::listed_by_capital_flood(const Unit& unit, const Country& own, const MapPosition& p) const
{
    const Resource* r = campaign->resource_map.item(p.x, p.y).get();
    const Tile& t = tile_at(p);
    return r && raises_unit(*r, unit) && r->strength >= minimum_placement_strength && t.control_id == unit.control_id &&
           (own.build_flag == 0 || t.country_id == unit.country_id);
}

// Unlike the capital's test, this one must look at listed: an industrial centre is queued without
// a visited test, so it may be a town an earlier flood has found. Enemy ground rules out towns
// here, while ports are left to the control test.
bool AiPurchasingCalculations::listed_by_industrial_flood(const Unit& unit, const Country& own, const MapPosition& p,
                                                          const PlacementFlood& flood) const
{
    const Resource* r = campaign->resource_map.item(p.x, p.y).get();
    const Tile& t = tile_at(p);
    if (!r || !raises_unit(*r, unit) || (raises_town_units(*r) && enemy_tile(t))) return false;
    return r->strength >= minimum_placement_strength && flood.listed.item(p.x, p.y) == 0 &&
           t.control_id == unit.control_id && (own.build_flag == 0 || t.country_id == unit.country_id);
}

// The caller must have made sure that a resource lies at the position, as it is read without a
// null test. Ports are never taken, and towns the floods listed are passed over.
bool AiPurchasingCalculations::listed_by_air_base_scan(const Unit& unit, const Country& own, const MapPosition& p,
                                                       const PlacementFlood& flood) const
{
    const Resource* r = campaign->resource_map.item(p.x, p.y).get();
    const Tile& t = tile_at(p);
    if (!is_major_country_id(unit.country_id) && t.country_id != unit.country_id) return false;
    if (!raises_town_units(*r) || r->strength < minimum_placement_strength || flood.listed.item(p.x, p.y) != 0 ||
        t.control_id != unit.control_id)
        return false;
    const bool cooperating = country(t.country_id).cooperative && own.cooperative;
    // Without cooperation on both sides, the town must be controlled by the unit's country or lie
    // on its soil.
    if (!cooperating && t.control_id != unit.country_id && t.country_id != unit.country_id) return false;
    return own.build_flag == 0 || t.country_id == unit.country_id;
}

// Spreads breadth by queue from one start, adds each town that passes the test to found, and
// leaves its marks in flood for the floods that follow.
void AiPurchasingCalculations::flood_placement_towns(const Unit& unit, const MapPosition& start, bool from_capital,
                                                     PlacementFlood& flood) const
{
    const Country& own = country(unit.country_id);
    flood.queue.push(start);
    while (!flood.queue.empty()) {
        const MapPosition p = flood.queue.pop();
        // Needed for the start, which was queued unmarked; the other tiles were marked when they
        // were queued.
        flood.visited.put(1, p.x, p.y);
        const bool listed =
            from_capital ? listed_by_capital_flood(unit, own, p) : listed_by_industrial_flood(unit, own, p, flood);
        if (listed) {
            flood.found.push_back(p);
            flood.listed.put(1, p.x, p.y);
            ++flood.listed_count;
        }
        walk_neighbours(p.x, p.y, map_width, map_height, NeighbourBounds::playable, adjacency_walk,
                        [&](int nx, int ny, int) {
                            const MapPosition n(nx, ny);
                            if (queable_unit_purchase_placement_tile(unit, p, n, flood.visited)) {
                                // Marking at queueing time, not when the tile is taken out, keeps
                                // two neighbours of one tile from queueing it twice.
                                flood.visited.put(1, nx, ny);
                                flood.queue.push(n);
                            }
                        });
    }
}

// Adds the free tiles beside a town that the unit could step onto from it, provided they suit its
// type and its side holds them.
void AiPurchasingCalculations::append_placement_neighbours(const Unit& unit, const MapPosition& town,
                                                           const Map<int32_t>& step_map, PositionList& list) const
{
    walk_neighbours(town.x, town.y, map_width, map_height, NeighbourBounds::playable, adjacency_walk,
                    [&](int nx, int ny, int) {
                        const MapPosition n(nx, ny);
                        if (has_unit(n)) return;
                        const Tile& tn = tile_at(n);
                        // A coast suits every unit; otherwise the tile must be of the unit's own
                        // type.
                        if (tn.type_id != unit.type_id && tn.type_id != Ground::land_and_water) return;
                        // Control is waived for a ship on water, so a port can offer sea tiles
                        // that no country on its side holds.
                        const bool held = tn.control_id == unit.control_id ||
                                          (tn.control_id != CountryIdConstants::sea &&
                                           country(tn.control_id).cooperative && country(unit.control_id).cooperative &&
                                           country(tn.control_id).alignment == country(unit.control_id).alignment) ||
                                          (unit.type_id == Ground::water && tn.type_id == Ground::water);
                        // The same blank step_map serves as both maps, so no earlier step
                        // influences the answer and each neighbour is judged as a first step out
                        // of town.
                        if (held && queueable_unit_movement_tile(unit, 0, town, n, step_map, step_map))
                            list.extend(std::make_shared<MapPosition>(n));
                    });
}

// Works in a fixed order: the capital's flood, the industrial centres, the scan for air units, and
// last the turning of found towns into placement tiles. The list is empty if nothing qualifies,
// and the choice of a tile then returns a null pointer.
PositionList AiPurchasingCalculations::calculate_unit_purchase_placement_list(const Unit& unit) const
{
    return guarded_engine("calculate_unit_purchase_placement_list", [&] {
        const Country& own = country(unit.country_id);
        PlacementFlood flood(map_width, map_height);

        // The capital goes first because its listing test relies on nothing being listed yet. A
        // country without a capital starts with its centres.
        if (!own.capitals_list.is_empty()) flood_placement_towns(unit, *own.capitals_list.first(), true, flood);

        for (const auto& centre : own.industrial_centers_list) {
            const Resource* r = campaign->resource_map.item(centre->x, centre->y).get();
            if (r && raises_town_units(*r) && !enemy_tile(tile_at(*centre)))
                flood_placement_towns(unit, *centre, false, flood);
        }

        // An air unit may also take off from the other towns its country holds, once the floods found two.
        if (is_air_unit(unit) && flood.listed_count > 1)
            for (int32_t x = 0; x < map_width; ++x)
                for (int32_t y = 0; y < map_height; ++y) {
                    const MapPosition p(x, y);
                    // has_resource must come first, since the scan's test reads the resource
                    // directly.
                    if (has_resource(p) && listed_by_air_base_scan(unit, own, p, flood)) flood.found.push_back(p);
                }

        PositionList placements;
        const Map<int32_t> step_map(map_width, map_height);
        for (const MapPosition& p : flood.found) {
            // A town with a unit in it is not offered itself, but it can still offer its
            // neighbours below.
            if (!has_unit(p)) placements.extend(std::make_shared<MapPosition>(p));
            const Tile& t = tile_at(p);
            // Only towns on the unit's own soil that are not occupied extend to their neighbours;
            // a town on an ally's soil offers just its own tile.
            if (t.country_id == unit.country_id && !occupied_tile(t))
                append_placement_neighbours(unit, p, step_map, placements);
        }
        return placements;
    });
}

} // namespace qvk
