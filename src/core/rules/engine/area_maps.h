// What the floods of the map leave on each cell: the connected land and sea areas, who the cell was
// connected to at the last control recomputation, and the supply of the side to move.
#pragma once

#include <cstdint>

#include "model/map_access.h"

namespace qvk {

struct AreaMaps {
    // The number of each tile's connected land (sea) area, 0 for none; rebuilt by the path calculations.
    Map<int32_t> land_connection_map;
    Map<int32_t> naval_connection_map;

    // Who each cell was connected to at the last control recomputation: the country id, -1 for a cut-off
    // piece, 0 for neither.
    Map<int32_t> control_values_map;

    // How much supply the side to move can bring to each cell, 0 for none; rebuilt by the supply calculations
    // (rules/supply/unit_supply_calculations.h).
    Map<int32_t> supply_map;
};

} // namespace qvk
