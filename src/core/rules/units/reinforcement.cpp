// Reinforcement: how many strength points the unit on a tile may take now and what they cost its controller.
// Normal reinforcement restores up to 10 at a price in MPP and experience; elite reinforcement takes a unit
// at full strength one point beyond, as far as its experience allows.
#include <algorithm>
#include <cmath>

#include "model/campaign.h"
#include "rules/units/unit_attribute_calculations.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

using TileKind = TypeIdConstants;

namespace {

const ReinforceReformationStruct& reinforcement_rules(const Campaign& campaign, const Unit& unit)
{
    return *campaign.reinforce_reformation_list.i_th(unit.id + 1);
}

// Percent of the unit's cost a point, rounded down.
int32_t reinforcement_price(int32_t percent, const Unit& unit, int32_t points)
{
    return static_cast<int32_t>(std::floor(double(int64_t(percent) * unit.cost * points) * 0.01));
}

// The most points whose price, rounded down as above, is within the MPP. Counted in whole numbers, so that
// an exact boundary (30 MPP for points of 10 MPP) gives all the points it pays for.
int32_t affordable_points(int32_t mpp, int32_t percent, const Unit& unit)
{
    const int64_t hundredfold_price = int64_t(percent) * unit.cost;
    if (hundredfold_price <= 0 || mpp < 0) return 0; // only reached when even free points are beyond the MPP
    return static_cast<int32_t>((100 * (int64_t(mpp) + 1) - 1) / hundredfold_price);
}

// The limit that a supply, or a port's strength for ships, sets on the strength.
int32_t reinforcement_limit(int32_t supply)
{
    if (supply >= 6) return 10;
    if (supply >= 1) return supply + 3;
    return 0;
}

bool town_resource(const Resource* resource)
{
    if (!resource) return false;
    using R = ResourceIdConstants;
    return resource->id == R::village || resource->id == R::city || resource->id == R::capital ||
           resource->id == R::fortress;
}

} // namespace

bool UnitAttributeCalculations::besieged_in_town(const MapPosition& position) const
{
    return town_resource(campaign->resource_map.item(position.x, position.y).get()) && tile_at(position).edge_id != 0 &&
           adjacent_tile_type(position, TileKind::land, TileKind::land, false) &&
           !adjacent_empty_tile(position, TileKind::land, TileKind::land, false) &&
           !adjacent_units(1, position, TileKind::land, TileKind::land, false, true);
}

Unit& UnitAttributeCalculations::unit_at(const MapPosition& position) const
{
    const std::shared_ptr<Unit>& unit = campaign->unit_map.item(position.x, position.y);
    if (!unit) throw Failure("No unit stands on the position.");
    return *unit;
}

int32_t UnitAttributeCalculations::calculate_reinforcement_cost(int32_t points, const Unit& unit)
{
    return guarded_engine("calculate_reinforcement_cost", [&] {
        return reinforcement_price(reinforcement_rules(*campaign, unit).reinforce_cost, unit, points);
    });
}

int32_t UnitAttributeCalculations::calculate_elite_reinforcement_cost(int32_t points, const Unit& unit)
{
    return guarded_engine("calculate_elite_reinforcement_cost", [&] {
        return reinforcement_price(reinforcement_rules(*campaign, unit).elite_reinforce_cost, unit, points);
    });
}

int32_t UnitAttributeCalculations::calculate_max_reinforcement_value() { return 10; }

int32_t UnitAttributeCalculations::calculate_max_elite_reinforcement_value(const Unit& unit)
{
    const bool allowed =
        unit.id != UnitIdConstants::hq && unit.strength >= 10 && double(unit.experience) - (unit.strength - 10) >= 1.0;
    return allowed ? unit.strength + 1 : 0;
}

float UnitAttributeCalculations::calculate_experience_point_loss(const Unit& unit, int32_t points)
{
    return static_cast<float>(double(unit.experience) * points / calculate_max_reinforcement_value());
}

int32_t UnitAttributeCalculations::calculate_max_reinforcement_points(const MapPosition& position)
{
    return guarded_engine("calculate_max_reinforcement_points", [&] {
        const Unit& unit = unit_at(position);
        const Resource* resource = campaign->resource_map.item(position.x, position.y).get();
        int32_t limit = 0;
        if (unit.type_id == TypeIdConstants::land)
            limit = reinforcement_limit(unit.supply);
        else if (resource) // ships take reinforcement only in port
            limit = reinforcement_limit(resource->strength);
        const bool at_war = country(unit.country_id).activation == Country::at_war;
        if (at_war && limit > 5 && besieged_in_town(position)) limit = 5;

        int32_t points = std::max(0, limit - unit.strength);
        const int32_t mpp = country(unit.control_id).mpp;
        if (points > 0 && mpp < calculate_reinforcement_cost(points, unit))
            points = affordable_points(mpp, reinforcement_rules(*campaign, unit).reinforce_cost, unit);
        return points;
    });
}

int32_t UnitAttributeCalculations::calculate_max_elite_reinforcement_points(const MapPosition& position)
{
    return guarded_engine("calculate_max_elite_reinforcement_points", [&] {
        const Unit& unit = unit_at(position);
        const Resource* resource = campaign->resource_map.item(position.x, position.y).get();
        int32_t value = 0;
        if (unit.type_id == TypeIdConstants::land) {
            if (unit.supply >= 6) value = calculate_max_elite_reinforcement_value(unit);
        } else if (resource && resource->strength >= 6) {
            value = calculate_max_elite_reinforcement_value(unit);
        }
        if (besieged_in_town(position)) value = 0;
        // Never next to an enemy at war: none of its land or air units, and on a tile without shape flags
        // none of its ships.
        if (country(unit.country_id).activation == Country::at_war) {
            if ((tile_at(position).edge_id == 0 &&
                 adjacent_unit_count(position, TileKind::land, TileKind::water, true, true) >= 1) ||
                adjacent_unit_count(position, TileKind::land, TileKind::land, true, true) >= 1)
                value = 0;
        }
        int32_t points = value != 0 ? 1 : 0;
        const int32_t mpp = country(unit.control_id).mpp;
        if (points == 1 && mpp < calculate_elite_reinforcement_cost(1, unit)) points = 0;
        return points;
    });
}

} // namespace qvk
