// What a movement flood knows about a unit and about each cell it meets.
//
// Most rules of a step depend on the cell entered alone: whether the unit may stand there at all, and what
// entering it costs apart from the road, the rivers and the coastline on the side crossed. A flood meets a
// cell from up to eight neighbours and may take it several times; it works these facts out once, at the first
// meeting, and keeps them for the rest of the call. The campaign does not change during a flood.
#pragma once

#include <cstdint>

#include "model/unit.h"
#include "rules/movement/movement_costs.h"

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
    {
    }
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

} // namespace qvk
