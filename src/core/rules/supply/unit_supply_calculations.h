// Supply: the supply map of the side to move, the supply of every unit, and how far each HQ commands.
//
// The supply calculations work on the rules object below them (the unit values and the map's queries) and
// stand beside the chain, not in it: the chain keeps what they leave (supply_map, rules/engine/area_maps.h,
// and each unit's supply) and the storage of their floods, so that a change here is compiled again only by
// the few files that call them, and making them costs nothing.
//
// Supply spreads by one kind of flood: first in, first out from a source (a village, city, capital, fortress,
// port or HQ), with a visited map and a map of the cheapest entry cost found so far. A cell reached again more
// cheaply is queued again, so every cell ends with its cheapest cost; the source's strength (an HQ's supply)
// bounds the cost. Supply only ever rises during a recomputation.
#pragma once

#include <cstdint>

#include "model/map_access.h"
#include "rules/engine/position_lists.h"

namespace qvk {

class Resource;
class Tile;
class Unit;
class UnitAttributeCalculations;

class UnitSupplyCalculations {
public:
    explicit UnitSupplyCalculations(UnitAttributeCalculations& rules) : rules(rules) {}

    // ---- the supply map (map_supply.cpp) ----

    // Rebuilds the rules' supply_map for the side: the side to move's villages, cities, capitals and
    // fortresses on land cells flood first, then the side's HQs.
    void calculate_map_supply(bool axis);
    // Raises supply_map around the resource at the source by its strength less the cost of the way.
    void calculate_land_map_supply_from_resources(const MapPosition& source);
    // Raises supply_map around the HQ at the position by its supply less the cost of the way.
    void calculate_land_map_supply_from_hqs(const MapPosition& position, bool axis);

    // Whether the land flood of the resource at `source` may enter n from p at the entry cost `step_cost`.
    bool queueable_land_supply_tile(bool axis_side, int32_t step_cost, const Resource& resource, const MapPosition& p,
                                    const MapPosition& n, const MapPosition& source, const Map<int32_t>& visited_map,
                                    const Map<int32_t>& cost_map) const;
    // The same for the floods that start at an HQ: the HQ's supply bounds the reach.
    bool queueable_land_supply_and_hq_rating_tile(bool axis, int32_t step_cost, const Unit& hq, const MapPosition& p,
                                                  const MapPosition& n, const Map<int32_t>& visited_map,
                                                  const Map<int32_t>& cost_map) const;

    // ---- the supply of units (unit_supply.cpp) ----

    void calculate_axis_supply();
    void calculate_allied_supply();
    // Every unit of the side gets its supply anew: the turn's decay and the HQ bookkeeping, then the floods
    // of its resources and ports, then those of its HQs.
    void calculate_unit_supply(bool axis);
    // Raises the side's land units that the resource at the source reaches.
    void calculate_land_unit_supply(bool axis, const MapPosition& source);
    // Raises the side's ships that the port reaches by sea.
    void calculate_naval_unit_supply(bool axis, const MapPosition& port);
    bool queueable_naval_supply_tile(bool axis, int32_t step_cost, const Resource& port, const MapPosition& p,
                                     const MapPosition& n, const MapPosition& source, const Map<int32_t>& visited_map,
                                     const Map<int32_t>& cost_map) const;
    // Ships without any supply get 5, on both sides (a game just started or loaded).
    void set_unsupplied_naval_units_to_partial_supply();
    // The HQ supplies the land units it reaches, and rates and attaches the units of its own country in
    // range while it has room.
    void calculate_land_unit_supply_and_rating_from_hq(bool axis, const MapPosition& position);

    // ---- HQ attachment ranges (hq_ranges.cpp) ----

    void calculate_axis_hq_attachment_range_lists();
    void calculate_allied_hq_attachment_range_lists();
    // Appends to the HQ's attachment_range_list the units of its country in range that it does not command.
    void calculate_hq_attachment_range_list_from_position(bool axis, const MapPosition& position);
    // The positions of every unit of the HQ's country in its range, commanded or not.
    PositionValueList calculate_potential_hq_attachment_list_from_position(bool axis, const MapPosition& position);

private:
    // How a supply flood prices entering a cell: always with its terrain; without the terrain where a road
    // on the cell leads back towards the cell left; or, for ships, by the water alone.
    enum class StepCost { plain, road, water };
    int32_t supply_step_cost(StepCost form, const MapPosition& p, const MapPosition& n, int direction) const;

    // Runs the supply flood from `source`: work(p, cost of p) for every cell taken off the queue, then
    // accept(step cost, p, n, visited, cost) decides each neighbour. Defined in supply_flood.h.
    template <class Accept, class Work>
    void supply_flood(const MapPosition& source, StepCost form, Accept&& accept, Work&& work);
    template <class Work>
    void hq_supply_flood(const MapPosition& position, const Unit& hq, bool axis, StepCost form, Work&& work);
    template <class Work>
    void resource_supply_flood(const MapPosition& source, const Resource& resource, bool axis_side, StepCost form,
                               Work&& work);

    // Whether the land unit may draw on a source on the tile: cooperation of the countries, or the same
    // controller.
    bool shares_supply(const Tile& source_tile, const Unit& unit) const;
    bool unit_of_side(const Unit& unit, bool axis) const;
    bool tile_of_side(const Tile& tile, bool axis) const;

    // The land step test shared by the resource and the HQ floods: `war_country` and `controller` decide the
    // war status test, `reach` bounds the cost.
    bool land_supply_step_open(bool axis, int32_t step_cost, const MapPosition& p, const MapPosition& n,
                               int32_t war_country, int32_t controller, int32_t reach, const Map<int32_t>& visited_map,
                               const Map<int32_t>& cost_map) const;
    // The unit-supply pass that starts a side's recomputation: HQ lists and ratings reset, ships decay.
    void reset_and_decay_unit_supply(bool axis, const MapPosition& position, Unit& unit);
    // The walk of the HQ range floods: the units of the HQ's own country, not HQs, within its range.
    void hq_attachment_range_lists_of_side(bool axis);
    template <class Found>
    void units_in_hq_range(bool axis, const MapPosition& position, Found&& found);

    UnitAttributeCalculations& rules;
};

} // namespace qvk
