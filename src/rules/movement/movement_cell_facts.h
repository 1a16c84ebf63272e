// What a movement flood knows about a unit and about each cell it meets.
//
// Most rules of a step depend on the cell entered alone: whether the unit may stand there at all, and what
// entering it costs apart from the road, the rivers and the coastline on the side crossed. A flood meets a
// cell from up to eight neighbours and may take it several times; it works these facts out once, at the first
// meeting, and keeps them for the rest of the call. The campaign does not change during a flood.
#pragma once

#include <cstdint>
#include <vector>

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
    uint32_t stamp = 0;       // the flood that worked them out
    bool enterable = false;   // every rule of the cell entered itself allows the unit onto it
    int8_t type_id = 0;       // the tile's surface
    int32_t edge_id = 0;      // the tile's shape flags
    int32_t base_cost = 0;    // the tile, storms and the zone of control
    int32_t cancellable = 0;  // the terrain, or a land unit's weather: cancelled by a road leading back
    int32_t road_edge = 0;    // the sides a road on the cell leads to
    int32_t river_edge = 0;   // the sides of a river on the cell that cost a crossing, 0 when none does
    int32_t river_charge = 0; // what crossing it costs
};

// The kept facts of the cells of the flood under way: a cell whose stamp is not the flood's is not worked
// out yet, so a new flood needs no clearing.
class CellFactsCache {
public:
    void start(int32_t width, int32_t height)
    {
        const size_t cells = size_t(width) * size_t(height);
        if (facts_.size() != cells || ++stamp_ == 0) {
            facts_.assign(cells, CellFacts{});
            stamp_ = 1;
        }
        width_ = width;
    }
    template <class Work>
    const CellFacts& at(int32_t x, int32_t y, Work&& work_out)
    {
        CellFacts& facts = facts_[size_t(y) * size_t(width_) + size_t(x)];
        if (facts.stamp != stamp_) {
            facts = work_out();
            facts.stamp = stamp_;
        }
        return facts;
    }

private:
    std::vector<CellFacts> facts_;
    uint32_t stamp_ = 0;
    int32_t width_ = 0;
};

} // namespace qvk
