// The land steps of the connection and distance floods: whether the flood at a cell takes in its neighbour.
#include "rules/paths/path_and_range_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

// Coastal cells pass as well as pure land, so both floods below can run along a shore; a tile with
// any other type id stops them.
bool is_land_or_coast(const Tile& tile)
{
    return tile.type_id == TypeIdConstants::land || tile.type_id == TypeIdConstants::land_and_water;
}

} // namespace

bool PathAndRangeCalculations::queueable_land_connection_tile(const MapPosition& origin, const MapPosition& neighbour,
                                                              const Map<int32_t>& visited_map,
                                                              bool include_neutral) const
{
    return guarded_engine("queueable_land_connection_tile", [&] {
        const Tile& to = tile_at(neighbour);
        if (!is_land_or_coast(to)) return false;
        // Only the controller of the cell being entered is tested here, not that of the origin.
        if (!include_neutral && to.control_id == CountryIdConstants::neutral) return false;
        // Any non-zero mark counts as reached, whatever its value.
        if (visited_map.item(neighbour.x, neighbour.y) != 0) return false;
        return land_crossing_open(origin, to, neighbour);
    });
}

bool PathAndRangeCalculations::queueable_land_distance_tile(int32_t step_cost, const MapPosition& origin,
                                                            const MapPosition& neighbour,
                                                            const Map<int32_t>& reached_map,
                                                            const Map<int32_t>& distance_map,
                                                            bool include_neutral) const
{
    return guarded_engine("queueable_land_distance_tile", [&] {
        const Tile& to = tile_at(neighbour);
        if (!is_land_or_coast(to)) return false;
        if (!include_neutral && to.control_id == CountryIdConstants::neutral) return false;
        if (!land_crossing_open(origin, to, neighbour)) return false;
        // A first arrival passes without a look at the neighbour's distance, which counts only
        // once the cell is marked as reached.
        if (reached_map.item(neighbour.x, neighbour.y) == 0) return true;
        // With 4 at the origin and a step cost of 2, a neighbour holding 7 is taken again (6 < 7),
        // but one holding 6 is not, so equally long ways do not queue a cell again.
        return distance_map.item(origin.x, origin.y) + step_cost < distance_map.item(neighbour.x, neighbour.y);
    });
}

} // namespace qvk
