// What a movement flood knows about a unit and about each cell it meets.
//
// Most rules of a step depend on the cell entered alone: whether the unit may stand there at all, and what
// entering it costs apart from the road, the rivers and the coastline on the side crossed. A flood meets a
// cell from up to eight neighbours and may take it several times; it works these facts out once, at the first
// meeting, and keeps them for the rest of the call. The campaign does not change during a flood.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/campaign.h"
#include "model/unit.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/tile_facts.h"
#include "rules/movement/movement_costs.h"
#include "support/surface_type_ids.h"

namespace qvk {

// The moving unit, with the kind tests a flood asks at every step.
struct Mover {
    const Unit& unit;
    bool air;
    bool prepared_paratroops;
    bool fortifying_engineers;

    explicit Mover(const Unit& u)
        : unit(u), air(is_air_unit(u)), prepared_paratroops(qvk::prepared_paratroops(u)),
          fortifying_engineers(qvk::fortifying_engineers(u))
    {}
    // One point a step over water, territory and units alike.
    bool flies() const { return air || prepared_paratroops; }
};

// The facts of one cell for one mover.
struct CellFacts {
    bool enterable = false;   // every rule of the cell entered itself allows the unit onto it
    int8_t type_id = 0;       // the tile's surface
    uint8_t land_exits = 0;   // the directions in which a land step may leave the tile (its shape flags)
    uint8_t sea_entries = 0;  // the directions in which a step at sea may enter it
    int32_t base_cost = 0;    // the tile, storms and the zone of control
    int32_t cancellable = 0;  // the terrain, or a land unit's weather: cancelled by a road leading back
    int32_t road_edge = 0;    // the sides a road on the cell leads to
    int32_t river_edge = 0;   // the sides of a river on the cell that cost a crossing, 0 when none does
    int32_t river_charge = 0; // what crossing it costs
};

// The tile's surface and the sides its shape flags open, from the one table of crossings.
inline void take_shape_facts(const Tile& tile, const CrossingExitTable& exits, CellFacts& facts)
{
    facts.type_id = int8_t(type_id_index(tile.type_id));
    const CrossingExits crossing = exits[static_cast<uint32_t>(tile.edge_id) & 0xFFFFu];
    facts.land_exits = crossing.land_exits;
    facts.sea_entries = crossing.sea_entries;
}

// What a step between two cells costs: the cell entered, its terrain or weather unless a road leads back, and
// a river on either side of the step. Charges below zero (a ship on water under impassable terrain) lower a
// step to nothing, never below it: a step that gave points back would let the flood go round for ever.
inline int32_t step_cost_between(const CellFacts& from, const CellFacts& to, int direction)
{
    const int back = opposite_direction(direction);
    int32_t cost = to.base_cost;
    if (((to.road_edge >> back) & 1) == 0) cost += to.cancellable;
    if ((to.river_edge >> back) & 1) cost += to.river_charge;
    if ((from.river_edge >> direction) & 1) cost += from.river_charge;
    return std::max(cost, 0);
}

// The coastline on the side crossed lets the step in `direction` through: at sea the cell entered decides,
// over land the cell left. Aircraft follow the land rule.
inline bool side_crossable(bool water_rules, int direction, const CellFacts& from, const CellFacts& to)
{
    using TileKind = TypeIdConstants;
    if (water_rules)
        return !(from.type_id == type_id_index(TileKind::water) && to.type_id != type_id_index(TileKind::land) &&
                 ((to.sea_entries >> direction) & 1) == 0);
    return !(to.type_id == type_id_index(TileKind::land) && from.type_id != type_id_index(TileKind::water) &&
             ((from.land_exits >> direction) & 1) == 0);
}

// The campaign's layers as a flood reads them at a cell: by map index when every layer it reads has the map's
// size, else through the checked maps, which report a cell outside a layer as before.
class CellLayers {
public:
    // Every layer read through its checked map: for cells a caller names, which may lie anywhere.
    CellLayers() = default;
    // For the cells of a flood over a map of that size.
    CellLayers(const Campaign& campaign, int32_t width, int32_t height)
    {
        auto sized = [&](const auto& layer) { return layer.width() == width && layer.height() == height; };
        by_index_ = sized(campaign.tile_map) && sized(campaign.terrain_map) && sized(campaign.road_map) &&
                    sized(campaign.river_map) && sized(campaign.unit_map) && sized(campaign.resource_map) &&
                    sized(campaign.weather_map) && sized(campaign.fog_of_war_map);
        width_ = width;
    }
    // Every layer has the map's size: a cell of the map is read by its index.
    bool by_index() const { return by_index_; }
    template <class T>
    decltype(auto) item(const Map<T>& layer, const MapPosition& at) const
    {
        if (by_index_) return layer.cells()[size_t(at.y) * size_t(width_) + size_t(at.x)];
        (void)layer.item(at.x, at.y); // fails off the layer
        return layer.cells()[size_t(at.y) * size_t(layer.width()) + size_t(at.x)];
    }

private:
    bool by_index_ = false;
    int32_t width_ = 0;
};

} // namespace qvk
