// The supply map of the side to move, and the land step tests of the supply floods.
#include <algorithm>
#include <cstdint>

#include "model/hq.h"
#include "rules/engine/crossing_rules.h"
#include "rules/supply/supply_flood.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;
using ResourceId = ResourceIdConstants;

// Rebuilds rules.supply_map by flooding from land resources and then from HQs, each tile keeping
// the best value any source leaves there: the source's strength or supply less the cost of the
// way. The floods ask supply_step_cost for the price of a step and one of the two queueable tests
// whether to take it; both tests end in land_supply_step_open and differ in whose country,
// controller and reach they pass. HQs flood with the supply they hold at that moment, so unit
// supply has to be calculated before the map.
constexpr int impassable = -1;

// Ports are absent, so they leave no supply on this map, although the unit supply does flood land
// from them.
bool supplies_land(int resource_id)
{
    return resource_id == ResourceId::village || resource_id == ResourceId::city ||
           resource_id == ResourceId::capital || resource_id == ResourceId::fortress;
}

} // namespace

// Water steps cost the tile alone, plain steps add the terrain, and road steps drop the terrain
// again where a road allows it. With tile cost 1 and terrain cost 2 a plain step costs 3 and a
// step along a road 1.
int32_t UnitSupplyCalculations::supply_step_cost(StepCost form, const MapPosition& /*p*/, const MapPosition& n,
                                                 int direction) const
{
    // Campaign data may hold negative costs; counted as 0 they cannot make the flood go round for ever.
    const int32_t tile_cost = std::max(0, rules.tile_at(n).movement_cost);
    if (form == StepCost::water) return tile_cost;
    const Terrain* terrain = rules.campaign->terrain_map.item(n.x, n.y).get();
    if (!terrain) return tile_cost;
    // The impassable mark of -1 becomes 0 here too, so the cost does not keep a flood out;
    // land_supply_step_open refuses such terrain itself.
    const int32_t terrain_cost = std::max(0, terrain->movement_cost);
    if (form == StepCost::road) {
        // A road on the cell that leads back towards the cell left spares the terrain.
        const Terrain* road = rules.campaign->road_map.item(n.x, n.y).get();
        // edge_id holds one bit per direction. Just the road on the cell entered is looked at, not
        // the one on the cell left.
        if (road && (road->edge_id >> opposite_direction(direction)) & 1) return tile_cost;
    }
    // Added in 64 bits and capped, because two large costs could overflow and come out negative.
    return int32_t(std::min<int64_t>(int64_t(tile_cost) + terrain_cost, INT32_MAX));
}

bool UnitSupplyCalculations::land_supply_step_open(bool axis, int32_t step_cost, const MapPosition& p,
                                                   const MapPosition& n, int32_t war_country, int32_t controller,
                                                   int32_t reach, const Map<int32_t>& visited_map,
                                                   const Map<int32_t>& cost_map) const
{
    const Terrain* terrain = rules.campaign->terrain_map.item(n.x, n.y).get();
    if (terrain && terrain->movement_cost == impassable) return false;
    const Tile& to = rules.tile_at(n);
    if (to.type_id != TileKind::land && to.type_id != TileKind::land_and_water) return false;
    if (!tile_of_side(to, axis)) return false;
    // When both countries are at war, supply crosses between different controllers of the same
    // side; otherwise it stays on tiles with the source's controller.
    const bool both_at_war = rules.country(war_country).activation == Country::at_war &&
                             rules.country(to.country_id).activation == Country::at_war;
    if (!both_at_war && to.control_id != controller) return false;
    // Counted wide: a cost map of a whole route plus a step of a campaign's dearest cost stays exact.
    const int64_t cost = int64_t(cost_map.item(p.x, p.y)) + step_cost;
    // A cost equal to the reach still passes: with reach 10, a way of 8 plus a step of 2 is taken
    // and leaves a value of 0.
    if (cost > reach) return false;
    if (!rules.land_crossing_open(p, to, n)) return false;
    // A tile already queued is taken again just for a strictly cheaper way: reached at 5, it
    // reopens for 3 but not for another 5. Accepting equal costs would let steps of cost 0 send
    // the flood back and forth without end.
    return visited_map.item(n.x, n.y) == 0 || cost < cost_map.item(n.x, n.y);
}

bool UnitSupplyCalculations::queueable_land_supply_tile(bool axis_side, int32_t step_cost, const Resource& resource,
                                                        const MapPosition& p, const MapPosition& n,
                                                        const MapPosition& source, const Map<int32_t>& visited_map,
                                                        const Map<int32_t>& cost_map) const
{
    return guarded_engine("queueable_land_supply_tile", [&] {
        // The source tile's country_id decides the war test and its control_id the controller
        // test.
        const Tile& source_tile = rules.tile_at(source);
        return land_supply_step_open(axis_side, step_cost, p, n, source_tile.country_id, source_tile.control_id,
                                     resource.resource_strength(), visited_map, cost_map);
    });
}

bool UnitSupplyCalculations::queueable_land_supply_and_hq_rating_tile(bool axis, int32_t step_cost, const Unit& hq,
                                                                      const MapPosition& p, const MapPosition& n,
                                                                      const Map<int32_t>& visited_map,
                                                                      const Map<int32_t>& cost_map) const
{
    return guarded_engine("queueable_land_supply_and_hq_rating_tile", [&] {
        return land_supply_step_open(axis, step_cost, p, n, hq.country_id, hq.control_id, hq.supply, visited_map,
                                     cost_map);
    });
}

void UnitSupplyCalculations::calculate_map_supply(bool axis)
{
    guarded_engine("calculate_map_supply", [&] {
        // Starts from a new map, since the floods merge by maximum and old values would otherwise
        // survive.
        rules.supply_map = make_map<int32_t>(rules.map_height, rules.map_width);
        for (int32_t x = 0; x < rules.map_width; ++x) {
            for (int32_t y = 0; y < rules.map_height; ++y) {
                const MapPosition p(x, y);
                const Resource* resource = rules.campaign->resource_map.item(x, y).get();
                if (resource && supplies_land(resource->id) && rules.tile_at(p).type_id == TileKind::land &&
                    rules.friendly_resource(*resource, p))
                    calculate_land_map_supply_from_resources(p);
            }
        }
        // The order of the two passes does not affect the map, because a tile keeps the larger
        // value whichever flood comes first.
        for (int32_t x = 0; x < rules.map_width; ++x) {
            for (int32_t y = 0; y < rules.map_height; ++y) {
                const Unit* unit = rules.campaign->unit_map.item(x, y).get();
                if (unit && unit->id == UnitIdConstants::hq && dynamic_cast<const LandUnit*>(unit) &&
                    unit_of_side(*unit, axis))
                    calculate_land_map_supply_from_hqs(MapPosition(x, y), axis);
            }
        }
    });
}

void UnitSupplyCalculations::calculate_land_map_supply_from_resources(const MapPosition& source)
{
    guarded_engine("calculate_land_map_supply_from_resources", [&] {
        const Resource* resource = rules.campaign->resource_map.item(source.x, source.y).get();
        if (!resource) throw Failure("No resource stands on the supply source.");
        // The side comes from the source tile, not from the caller: a tile that is not axis floods
        // as allied.
        const bool axis_side = rules.axis_tile(rules.tile_at(source));
        const int32_t strength = resource->resource_strength();
        // Plain costs ignore roads, so the map can show less than a unit receives, whose supply is
        // flooded over road costs.
        resource_supply_flood(source, *resource, axis_side, StepCost::plain, [&](const MapPosition& p, int32_t cost) {
            int32_t& cell = rules.supply_map.write(p.x, p.y);
            // Strength 10 at cost 4 offers 6; a 7 left by another source stays. The maximum also
            // covers a tile the flood visits again by a cheaper way.
            cell = std::max(cell, strength - cost);
        });
    });
}

void UnitSupplyCalculations::calculate_land_map_supply_from_hqs(const MapPosition& position, bool axis)
{
    guarded_engine("calculate_land_map_supply_from_hqs", [&] {
        const Unit* hq = rules.campaign->unit_map.item(position.x, position.y).get();
        if (!hq) throw Failure("No HQ stands on the supply source.");
        hq_supply_flood(position, *hq, axis, StepCost::plain, [&](const MapPosition& p, int32_t cost) {
            int32_t& cell = rules.supply_map.write(p.x, p.y);
            cell = std::max(cell, hq->supply - cost);
        });
    });
}

} // namespace qvk
