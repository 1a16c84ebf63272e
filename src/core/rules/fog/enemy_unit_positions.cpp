// The cells of the other side's units.
#include "rules/fog/fog_of_war_calculations.h"

#include "model/map_access.h"
#include "support/failure.h"

namespace qvk {

// The unit index holds the units' cells in the order of a scan of the map.
template <class Found>
void FogOfWarCalculations::for_each_enemy_unit(Found&& found) const
{
    for (const UnitIndex::Cell& cell : units_by_type().every_unit()) {
        if (cell.x >= map_width || cell.y >= map_height) continue;
        const Unit* unit = campaign->unit_map.item(cell.x, cell.y).get();
        if (unit && enemy_unit(*unit)) found(cell.x, cell.y);
    }
}

PositionList FogOfWarCalculations::enemy_unit_position_list() const
{
    return guarded_engine("enemy_unit_position_list", [&] {
        PositionList list;
        for_each_enemy_unit([&](int32_t x, int32_t y) { list.extend(std::make_shared<MapPosition>(x, y)); });
        return list;
    });
}

int32_t FogOfWarCalculations::enemy_unit_count() const
{
    return guarded_engine("enemy_unit_count", [&] {
        int32_t count = 0;
        for_each_enemy_unit([&](int32_t, int32_t) { ++count; });
        return count;
    });
}

} // namespace qvk
