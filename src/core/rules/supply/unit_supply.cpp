// The supply of every unit of a side, recomputed at the end of each turn and when a game starts.
#include <algorithm>

#include "model/hq.h"
#include "rules/engine/crossing_rules.h"
#include "rules/supply/supply_flood.h"
#include "support/failure.h"
#include "support/held_in_32_bits.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;
using ResourceId = ResourceIdConstants;
using UnitId = UnitIdConstants;

// Ports feed land units as well as ships; villages, cities, capitals and fortresses feed land units only.
bool supplies_units(int resource_id)
{
    return resource_id == ResourceId::port || resource_id == ResourceId::village || resource_id == ResourceId::city ||
           resource_id == ResourceId::capital || resource_id == ResourceId::fortress;
}

constexpr int32_t port_supply = 10;    // what a ship in port receives
constexpr int32_t least_hq_supply = 5; // an HQ never floods with less
// Given to naval units that stand at 0, by set_unsupplied_naval_units_to_partial_supply.
constexpr int32_t partial_naval_supply = 5;

bool list_has_position(const LinkedList<std::shared_ptr<MapPosition>>& list, const MapPosition& position)
{
    // Compares positions by value, since the lists hold separately allocated objects, and passes
    // over null entries.
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p && *p == position; });
}

} // namespace

// Decides whether a unit may draw from a source. Two cooperative countries share, whoever controls
// the source; a cooperative unit may also draw from an occupied source whose controller is
// cooperative. In all other cases unit and source need the same controller.
bool UnitSupplyCalculations::shares_supply(const Tile& source_tile, const Unit& unit) const
{
    const bool unit_cooperates = rules.country(unit.country_id).cooperative;
    if (unit_cooperates && rules.country(source_tile.country_id).cooperative) return true;
    if (unit_cooperates && rules.occupied_tile(source_tile) && rules.country(source_tile.control_id).cooperative)
        return true;
    return source_tile.control_id == unit.control_id;
}

void UnitSupplyCalculations::calculate_axis_supply()
{
    guarded_engine("calculate_axis_supply", [&] { calculate_unit_supply(true); });
}

void UnitSupplyCalculations::calculate_allied_supply()
{
    guarded_engine("calculate_allied_supply", [&] { calculate_unit_supply(false); });
}

// Prepares one unit for the floods: first the HQ lists or the HQ rating are cleared, then the
// supply is zeroed or decayed. The order matters for HQs, whose range check below still needs the
// old supply.
void UnitSupplyCalculations::reset_and_decay_unit_supply(bool axis, const MapPosition& position, Unit& unit)
{
    if (auto* hq = dynamic_cast<Hq*>(&unit); hq && hq->id == UnitId::hq) {
        if (hq->mode == HqModeConstants::automatic) {
            // An automatic HQ starts with no units and collects them anew in its own flood.
            hq->attached_unit_list.wipe_out();
        } else {
            // Units that moved out of range leave the list.
            const bool hq_axis = rules.alignment_of(hq->country_id) == PoliticalAlignmentConstants::axis;
            // This flood is bounded by the supply the HQ still holds. Run after the supply is set
            // to 0 below, it would get no further than steps of cost 0, and units in range would
            // be dropped.
            const PositionValueList in_range = calculate_potential_hq_attachment_list_from_position(hq_axis, position);
            auto& attached = hq->attached_unit_list.items();
            std::erase_if(attached, [&](const std::shared_ptr<MapPosition>& p) { return !p || !in_range.has(*p); });
        }
        // Wiped in either mode, because the HQ's flood appends the range list afresh.
        hq->attachment_range_list.wipe_out();
    } else if (auto* land = dynamic_cast<LandUnit*>(&unit)) {
        // A unit keeps no rating from an earlier HQ; the HQ floods hand it out again.
        land->set_hq_rating(0);
    }

    const bool axis_turn = rules.campaign->axis_turn;
    // The side has just moved when the turn flag stands on the other side. Recalculating a side
    // that is on turn therefore costs its ships nothing.
    const bool just_moved = axis_turn != axis;
    const bool weather = rules.options->weather;
    // Ships lose 1 supply after their side's move and stop at 0; submarines are exempt. Transports
    // come through here just when weather is off, as storms are handled in the next branch.
    if (unit.type_id == TileKind::water && unit.supply >= 1 && unit.id != UnitId::sub &&
        (unit.id != UnitId::amphibious_transport || !weather) && just_moved) {
        unit.set_supply(unit.supply - 1);
    } else if (unit.id == UnitId::amphibious_transport && just_moved) {
        const Weather* zone = weather ? rules.weather_zone_at(position) : nullptr;
        // Without weather, or with no zone at the position, the ordinary loss of 1 applies.
        if (zone && zone->sea == SeaState::storms) {
            // Against the computer only the computer's transports suffer storms.
            const bool computer_just_moved = rules.options->axis_ai != axis_turn;
            // A storm costs 2 and stops at 0, so 3 becomes 1 and 1 becomes 0. A transport spared
            // by this test loses nothing this time, not even the usual 1.
            if (!rules.options->ai || (!rules.debug_ai && computer_just_moved))
                unit.set_supply(std::max(0, held_in_32_bits(int64_t(unit.supply) - 2)));
        } else if (unit.supply >= 1) {
            unit.set_supply(unit.supply - 1);
        }
    } else if (unit.type_id == TileKind::land) {
        // The land floods only ever raise supply, so without this a unit that has been cut off
        // would keep its old value.
        unit.set_supply(0);
    }
}

// Works in three passes whose order matters. All units are reset before the first flood, or a
// later reset would undo supply already given. Resources come next, because an HQ draws its own
// supply from them, and HQs last, passing on what they then hold.
void UnitSupplyCalculations::calculate_unit_supply(bool axis)
{
    guarded_engine("calculate_unit_supply", [&] {
        for (int32_t x = 0; x < rules.map_width; ++x) {
            for (int32_t y = 0; y < rules.map_height; ++y) {
                Unit* unit = rules.campaign->unit_map.item(x, y).get();
                if (unit && unit_of_side(*unit, axis)) reset_and_decay_unit_supply(axis, MapPosition(x, y), *unit);
            }
        }
        for (int32_t x = 0; x < rules.map_width; ++x) {
            for (int32_t y = 0; y < rules.map_height; ++y) {
                const MapPosition p(x, y);
                const Resource* resource = rules.campaign->resource_map.item(x, y).get();
                if (!resource || !supplies_units(resource->id)) continue;
                if (!(axis ? rules.axis_resource(*resource, p) : rules.allied_resource(*resource, p))) continue;
                calculate_land_unit_supply(axis, p);
                // A port runs two floods, one over land for land units and one over water for
                // ships.
                if (resource->id == ResourceId::port) calculate_naval_unit_supply(axis, p);
            }
        }
        for (int32_t x = 0; x < rules.map_width; ++x) {
            for (int32_t y = 0; y < rules.map_height; ++y) {
                Unit* unit = rules.campaign->unit_map.item(x, y).get();
                if (!unit || unit->id != UnitId::hq || !dynamic_cast<LandUnit*>(unit) || !unit_of_side(*unit, axis))
                    continue;
                // An HQ no source reached stands at 0 and is lifted to 5, so that it still floods.
                // An HQ earlier in the scan may have raised it already: one with supply 10 at a
                // cost of 3 gives it 7.
                if (unit->supply < least_hq_supply) unit->set_supply(least_hq_supply);
                calculate_land_unit_supply_and_rating_from_hq(axis, MapPosition(x, y));
            }
        }
    });
}

void UnitSupplyCalculations::calculate_land_unit_supply(bool axis, const MapPosition& source)
{
    guarded_engine("calculate_land_unit_supply", [&] {
        const Resource* resource = rules.campaign->resource_map.item(source.x, source.y).get();
        if (!resource) throw Failure("No resource stands on the supply source.");
        const Tile& source_tile = rules.tile_at(source);
        const int32_t strength = resource->resource_strength();
        resource_supply_flood(source, *resource, axis, StepCost::road, [&](const MapPosition& p, int32_t cost) {
            auto* unit = dynamic_cast<LandUnit*>(rules.campaign->unit_map.item(p.x, p.y).get());
            if (!unit || !unit_of_side(*unit, axis)) return;
            const int32_t value = strength - cost;
            // Keeps the best source: a unit at 6 ignores an offer of 5. A unit at the very edge of
            // the reach is offered 0 and gains nothing.
            if (value <= unit->supply || !shares_supply(source_tile, *unit)) return;
            // An HQ in reach of a source is filled up whatever the way cost.
            if (unit->id == UnitId::hq)
                unit->set_supply(strength <= 5 ? 8 : 10);
            else
                unit->set_supply(value);
        });
    });
}

// Spreads a port's supply over water to the ships of its side. The port's strength limits how far
// the flood goes, while the amount a ship gets is counted down from port_supply.
void UnitSupplyCalculations::calculate_naval_unit_supply(bool axis, const MapPosition& port)
{
    guarded_engine("calculate_naval_unit_supply", [&] {
        const Resource* resource = rules.campaign->resource_map.item(port.x, port.y).get();
        if (!resource) throw Failure("No port stands on the supply source.");
        const Tile& source_tile = rules.tile_at(port);
        const bool source_at_war = rules.country(source_tile.country_id).activation == Country::at_war;
        supply_flood(
            port, StepCost::water,
            [&](int32_t step, const MapPosition& p, const MapPosition& n, const Map<int32_t>& visited,
                const Map<int32_t>& cost) {
                return queueable_naval_supply_tile(axis, step, *resource, p, n, port, visited, cost);
            },
            [&](const MapPosition& p, int32_t cost) {
                Unit* unit = rules.campaign->unit_map.item(p.x, p.y).get();
                if (!unit || unit->type_id != TileKind::water || !unit_of_side(*unit, axis)) return;
                // Ships of another controller are served just when the port's country and their
                // own are both at war, and even then shares_supply has to agree.
                const bool at_war = source_at_war && rules.country(unit->country_id).activation == Country::at_war;
                if (!at_war && source_tile.control_id != unit->control_id) return;
                // Transports receive nothing from this flood, so their supply is not renewed here.
                if (!shares_supply(source_tile, *unit) || unit->id == UnitId::amphibious_transport) return;
                // With a port of strength 8, a ship at cost 3 gets 10 - 3 = 7, and one at cost 9
                // is not reached. The maximum keeps a higher supply the ship already has.
                unit->set_supply(std::max(unit->supply, port_supply - cost));
            });
    });
}

bool UnitSupplyCalculations::queueable_naval_supply_tile(bool axis, int32_t step_cost, const Resource& port,
                                                         const MapPosition& p, const MapPosition& n,
                                                         const MapPosition& /*source*/, const Map<int32_t>& visited_map,
                                                         const Map<int32_t>& cost_map) const
{
    return guarded_engine("queueable_naval_supply_tile", [&] {
        const Tile& to = rules.tile_at(n);
        // Open water is free to either side, but a tile of land and water has to belong to the
        // side supplied.
        if (to.type_id != TileKind::water && !(to.type_id == TileKind::land_and_water && tile_of_side(to, axis)))
            return false;
        const int32_t cost = cost_map.item(p.x, p.y) + step_cost;
        if (cost > port.resource_strength()) return false;
        // As on land, a tile reopens for a strictly cheaper way alone, which lets the flood come
        // to an end.
        if (visited_map.item(n.x, n.y) != 0 && cost >= cost_map.item(n.x, n.y)) return false;
        if (const Resource* resource = rules.campaign->resource_map.item(n.x, n.y).get()) {
            // Only a port of the side lets the supply through.
            if (resource->id != ResourceId::port) return false;
            if (!(axis ? rules.axis_resource(*resource, n) : rules.allied_resource(*resource, n))) return false;
        }
        // The edge test applies to steps that leave a water tile; the first step out of a port on
        // another kind of tile is not held to it.
        if (rules.tile_at(p).type_id == TileKind::water && to.type_id != TileKind::land) {
            const int direction = direction_of_step(p.x, p.y, n.x, n.y);
            if (direction >= 0 && !crossing::sea_entry_open(to.edge_id, direction)) return false;
        }
        // A unit that is not of the side closes its tile, so ships can cut the way of supply.
        const Unit* unit = rules.campaign->unit_map.item(n.x, n.y).get();
        return !unit || unit_of_side(*unit, axis);
    });
}

// Lifts naval units from 0 to 5 whichever side they belong to, submarines and transports included;
// a ship with 1 left stays at 1.
void UnitSupplyCalculations::set_unsupplied_naval_units_to_partial_supply()
{
    guarded_engine("set_unsupplied_naval_units_to_partial_supply", [&] {
        for (int32_t x = 0; x < rules.map_width; ++x) {
            for (int32_t y = 0; y < rules.map_height; ++y) {
                Unit* unit = rules.campaign->unit_map.item(x, y).get();
                if (unit && unit->type_id == TileKind::water && unit->supply == 0)
                    unit->set_supply(partial_naval_supply);
            }
        }
    });
}

// Does three things for the units an HQ reaches: raises their supply, gives a rating to those that
// find a place, and lists the rest in range as candidates. Both lists are appended to, so
// reset_and_decay_unit_supply has to have run before.
void UnitSupplyCalculations::calculate_land_unit_supply_and_rating_from_hq(bool axis, const MapPosition& position)
{
    guarded_engine("calculate_land_unit_supply_and_rating_from_hq", [&] {
        auto* hq = dynamic_cast<Hq*>(rules.campaign->unit_map.item(position.x, position.y).get());
        if (!hq) throw Failure("No HQ stands on the HQ position.");
        const Country& hq_country = rules.country(hq->country_id);
        const int32_t most_attached = hq_country.max_hq_attachments;
        const int32_t range = hq_country.max_hq_attachment_range;
        hq_supply_flood(position, *hq, axis, StepCost::road, [&](const MapPosition& p, int32_t cost) {
            auto* unit = dynamic_cast<LandUnit*>(rules.campaign->unit_map.item(p.x, p.y).get());
            if (!unit || !unit_of_side(*unit, axis)) return;
            // The same rule as for sources, but between the HQ's country and the unit's: both
            // cooperative, or the same controller.
            const bool may_draw = (hq_country.cooperative && rules.country(unit->country_id).cooperative) ||
                                  hq->control_id == unit->control_id;
            if (!may_draw) return;
            if (unit->supply < hq->supply - cost) unit->set_supply(hq->supply - cost);
            // Units of other countries and other HQs draw supply and nothing more. The HQ itself,
            // on the first tile of the flood, also leaves here.
            if (unit->country_id != hq->country_id || unit->id == UnitId::hq) return;
            // The list grows during the flood, so places go to the units met first. With a limit
            // of 5 and an empty list in automatic mode, the sixth unit in range finds no place and
            // becomes a candidate below. A unit that already has a parent HQ is not taken over.
            if (hq->attached_unit_list.count() < most_attached && cost <= range &&
                !rules.parent_hq_position(p, unit->country_id)) {
                unit->set_hq_rating(hq->hq_rating);
                if (hq->mode != HqModeConstants::manual)
                    hq->attached_unit_list.extend(std::make_shared<MapPosition>(p));
            }
            // Tested after the attaching, so that a unit attached a moment ago is not listed as a
            // candidate as well.
            if (cost <= range && !list_has_position(hq->attached_unit_list, p))
                hq->attachment_range_list.extend(std::make_shared<MapPosition>(p));
        });
    });
}

} // namespace qvk
