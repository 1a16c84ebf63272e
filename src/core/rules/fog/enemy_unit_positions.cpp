// The cells of the other side's units.
#include "rules/fog/fog_of_war_calculations.h"

#include "model/map_access.h"
#include "support/failure.h"

namespace qvk {

PositionList FogOfWarCalculations::enemy_unit_position_list() const
{
    return guarded_engine("enemy_unit_position_list", [&] {
        PositionList list;
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                const Unit* unit = campaign->unit_map.item(x, y).get();
                if (unit && enemy_unit(*unit)) list.extend(std::make_shared<MapPosition>(x, y));
            }
        }
        return list;
    });
}

} // namespace qvk
