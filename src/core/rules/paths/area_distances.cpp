// The distances within one land or sea area: the route through the area, otherwise the walk.
#include "rules/paths/path_and_range_calculations.h"

#include "model/map_access.h"
#include "support/failure.h"

namespace qvk {

float PathAndRangeCalculations::calculate_distance_between_land_positions(const MapPosition& from,
                                                                          const MapPosition& to, bool add_terrain,
                                                                          bool tile_flag)
{
    return guarded_engine("calculate_distance_between_land_positions", [&] {
        if (land_connection_map.item(from.x, from.y) == land_connection_map.item(to.x, to.y))
            return static_cast<float>(calculate_land_distance(from, to, add_terrain, tile_flag));
        return calculate_distance_between_positions(from, to);
    });
}

float PathAndRangeCalculations::calculate_distance_between_naval_positions(const MapPosition& from,
                                                                           const MapPosition& to)
{
    return guarded_engine("calculate_distance_between_naval_positions", [&] {
        // Area 0 is no sea area: a land tile or a port left outside every area joins no other by sea.
        const int32_t area = naval_connection_map.item(from.x, from.y);
        if (area != 0 && area == naval_connection_map.item(to.x, to.y))
            return static_cast<float>(calculate_naval_distance(from, to));
        return calculate_distance_between_positions(from, to);
    });
}

} // namespace qvk
