// What the floods of the map leave on each cell: the connected land and sea areas, and who the cell was
// connected to at the last control recomputation.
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
};

} // namespace qvk
