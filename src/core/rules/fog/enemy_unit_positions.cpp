// The cells of the other side's units.
#include "rules/fog/fog_of_war_calculations.h"

#include "model/map_access.h"
#include "support/failure.h"

namespace qvk {

PositionList FogOfWarCalculations::enemy_unit_position_list() const
{
    return guarded_engine("enemy_unit_position_list", [&] {
        // The unit index holds the units' cells in the order of a scan of the map.
        PositionList list;
        for (const UnitIndex::Cell& cell : units_by_type().every_unit()) {
            if (cell.x >= map_width || cell.y >= map_height) continue;
            const Unit* unit = campaign->unit_map.item(cell.x, cell.y).get();
            if (unit && enemy_unit(*unit)) list.extend(std::make_shared<MapPosition>(cell.x, cell.y));
        }
        return list;
    });
}

} // namespace qvk
